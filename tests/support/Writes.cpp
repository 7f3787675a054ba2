#include "tests/support/Writes.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>

#include "engine/data/Store.h"
#include "tests/support/TemporaryFolder.h"

namespace writes {
namespace {

// The file of the default VFS follows ours in the space that SQLite gives for a file.
struct CountedFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs countingVfs;
int64_t madeSoFar = 0, killNumber = 0;
int64_t killInChange = 0;

sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<CountedFile*>(file)->real; }
const sqlite3_io_methods& methods(sqlite3_file* file) { return *real(file)->pMethods; }

int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (++madeSoFar == killNumber) raise(SIGKILL);
    return methods(file).xWrite(real(file), data, amount, offset);
}

// The rest only pass the call on.
const sqlite3_io_methods kMethods = {
    3,
    [](sqlite3_file* f) { return methods(f).xClose(real(f)); },
    [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return methods(f).xRead(real(f), data, amount, offset);
    },
    write,
    [](sqlite3_file* f, sqlite3_int64 size) { return methods(f).xTruncate(real(f), size); },
    [](sqlite3_file* f, int flags) { return methods(f).xSync(real(f), flags); },
    [](sqlite3_file* f, sqlite3_int64* size) { return methods(f).xFileSize(real(f), size); },
    [](sqlite3_file* f, int lock) { return methods(f).xLock(real(f), lock); },
    [](sqlite3_file* f, int lock) { return methods(f).xUnlock(real(f), lock); },
    [](sqlite3_file* f, int* reserved) { return methods(f).xCheckReservedLock(real(f), reserved); },
    [](sqlite3_file* f, int operation, void* argument) {
        return methods(f).xFileControl(real(f), operation, argument);
    },
    [](sqlite3_file* f) { return methods(f).xSectorSize(real(f)); },
    [](sqlite3_file* f) { return methods(f).xDeviceCharacteristics(real(f)); },
    [](sqlite3_file* f, int region, int size, int extend, void volatile** memory) {
        return methods(f).xShmMap(real(f), region, size, extend, memory);
    },
    [](sqlite3_file* f, int offset, int count, int flags) {
        return methods(f).xShmLock(real(f), offset, count, flags);
    },
    [](sqlite3_file* f) { methods(f).xShmBarrier(real(f)); },
    [](sqlite3_file* f, int remove) { return methods(f).xShmUnmap(real(f), remove); },
    [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** memory) {
        return methods(f).xFetch(real(f), offset, amount, memory);
    },
    [](sqlite3_file* f, sqlite3_int64 offset, void* memory) { return methods(f).xUnfetch(real(f), offset, memory); },
};

int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* counted = reinterpret_cast<CountedFile*>(file);
    counted->real = reinterpret_cast<sqlite3_file*>(counted + 1);
    const int result = realVfs->xOpen(realVfs, name, counted->real, flags, outFlags);
    counted->base.pMethods = counted->real->pMethods ? &kMethods : nullptr;
    return result;
}

}  // namespace

void count() {
    if (realVfs) return;
    realVfs = sqlite3_vfs_find(nullptr);
    // The default VFS's own calls see the same fields in the copy.
    countingVfs = *realVfs;
    countingVfs.zName = "counting";
    countingVfs.szOsFile = static_cast<int>(sizeof(CountedFile)) + realVfs->szOsFile;
    countingVfs.xOpen = open;
    sqlite3_vfs_register(&countingVfs, 1);
}

int64_t made() { return madeSoFar; }

void killAt(int64_t number) {
    count();
    killNumber = number;
}

void changeBegins() { killAt(made() + killInChange); }

bool endedByKill(const std::function<void()>& scenario) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            scenario();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            _exit(EXIT_FAILURE);
        }
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) throw std::runtime_error("cannot play in a child");
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return true;
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) return false;
    throw std::runtime_error("the scenario failed in the child");
}

std::vector<Record> recordsLeftByKills(const std::function<void(const std::string& dataFolder)>& scenario) {
    std::vector<Record> records;
    for (bool killed = true; killed;) {
        const TemporaryFolder data;
        killed = endedByKill([&] {
            count();
            killInChange = static_cast<int64_t>(records.size()) + 1;
            scenario(data.path);
            if (killNumber == 0) throw std::runtime_error("the scenario never began its change");
        });
        records.push_back(engine::Store(data.path + "progress.sqlite").all());
    }
    return records;
}

}  // namespace writes
