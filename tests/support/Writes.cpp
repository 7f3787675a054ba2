/*
 * Puts a counting layer between SQLite and its default VFS, and replaces system calls in SQLite's
 * "unix" VFS, so that a test can kill the process or make a call fail at a chosen moment. SQLite's
 * writes and syncs come to write() and sync(), which count them and then kill, fail or pass the
 * call on to the real file. The counters and settings are plain globals that a forked child
 * inherits, and the child tells its parent over a pipe what happened. The recordsLeftBy functions
 * replay a scenario in one child after another, moving the kill or fault on by one each time.
 */
#include "tests/support/Writes.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/data/Store.h"
#include "tests/support/TemporaryFolder.h"

namespace writes {
namespace {

// The file of the default VFS follows ours in the space that SQLite gives for a file.
struct CountedFile {
    // SQLite knows only this member, so it must stay the first for the casts between the two types
    // to hold.
    sqlite3_file base;
    sqlite3_file* real;
    const char* name;  // SQLite keeps it until the file is closed; null for a file of its own
    int64_t opened;    // the number of its open, from 1
};

// Null until count() has put our VFS in place, which is how count() knows to do it only once.
sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs countingVfs;
// A number of 0 stands for no kill or fault: the counts are raised before they are compared, so
// they are at least 1 by then.
int64_t madeSoFar = 0, killNumber = 0;
int64_t diskCallsSoFar = 0, faultNumber = 0, failingWrite = 0;
Fault faultToCome = Fault::IoError;
int64_t room = 0;  // 0 for no limit
// Files whose open number is at most staleUpTo refuse every write.
int64_t opensSoFar = 0, staleUpTo = 0;

// How the children of recordsLeftBy...() meet the change.
int64_t killInChange = 0, faultInChange = 0;
// A child sets this in its own memory, so the next child starts from false again.
bool changeBegun = false;

// In a child of playInChild(), what it tells the parent: 'K' before the kill, 'F' at a failed write or sync.
int toParent = -1;
void tell(char what) {
    // A child that cannot reach its parent ends as failed, since silence would be read as no kill
    // and no fault.
    if (toParent >= 0 && ::write(toParent, &what, 1) != 1) _exit(EXIT_FAILURE);
}

sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<CountedFile*>(file)->real; }
const sqlite3_io_methods& methods(sqlite3_file* file) { return *real(file)->pMethods; }

bool diskFaultCame = false;

// A write counts among the writes and syncs, and among the writes alone.
bool failsNow(bool writing) {
    // For the calls write, sync, write, a faultNumber of 3 meets the last one, and so does a
    // failingWrite of 2. write() has to raise madeSoFar before it asks here.
    const bool fails = ++diskCallsSoFar == faultNumber || (writing && madeSoFar == failingWrite);
    if (!fails) return false;
    diskFaultCame = true;
    tell('F');
    return true;
}

// Adds up the regular files directly in the folder, without those in folders below it. A folder
// that cannot be opened counts as empty.
int64_t usedIn(const std::filesystem::path& folder) {
    std::error_code error;
    int64_t used = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) used += static_cast<int64_t>(entry.file_size(error));
    }
    return used;
}

bool overfills(sqlite3_file* file, int amount, sqlite3_int64 offset) {
    const char* name = reinterpret_cast<CountedFile*>(file)->name;
    sqlite3_int64 size = 0;
    // A file without a name has no folder to measure, so the limit does not reach it.
    if (room == 0 || !name || methods(file).xFileSize(real(file), &size) != SQLITE_OK) return false;
    // Only growth counts: 4096 bytes at offset 4096 make a file of 6000 bytes grow by 2192, while
    // a write within the file's present size passes even in a full folder.
    const int64_t growth = std::max<int64_t>(0, offset + amount - size);
    return growth > 0 && usedIn(std::filesystem::path(name).parent_path()) + growth > room;
}

int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    // The parent must be told first, as nothing in this process runs after SIGKILL.
    if (++madeSoFar == killNumber) {
        tell('K');
        raise(SIGKILL);
    }
    if (failsNow(true)) {
        if (faultToCome == Fault::DiskFull) return SQLITE_FULL;
        if (faultToCome == Fault::IoError) return SQLITE_IOERR_WRITE;
        // The write is made for real, and an error of its own is returned as it is; only a success
        // is turned into a failure.
        const int landed = methods(file).xWrite(real(file), data, amount, offset);
        return landed == SQLITE_OK ? SQLITE_IOERR_WRITE : landed;
    }
    if (overfills(file, amount, offset)) return SQLITE_FULL;
    if (reinterpret_cast<CountedFile*>(file)->opened <= staleUpTo) return SQLITE_IOERR_WRITE;
    return methods(file).xWrite(real(file), data, amount, offset);
}

// A full disk has no other way to fail a sync than an I/O error.
int sync(sqlite3_file* file, int flags) {
    if (!failsNow(false)) return methods(file).xSync(real(file), flags);
    // Only IoErrorOnceLanded syncs for real. The other faults skip the sync and go on as if it had
    // worked, so that the next line turns them into the I/O error.
    const int synced = faultToCome == Fault::IoErrorOnceLanded ? methods(file).xSync(real(file), flags) : SQLITE_OK;
    return synced == SQLITE_OK ? SQLITE_IOERR_FSYNC : synced;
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
    sync,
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
    // The space behind our struct is there because count() adds its size to szOsFile.
    counted->real = reinterpret_cast<sqlite3_file*>(counted + 1);
    counted->name = name;
    counted->opened = ++opensSoFar;
    const int result = realVfs->xOpen(realVfs, name, counted->real, flags, outFlags);
    // SQLite closes a file whose methods are set even when its open failed, so ours are set
    // exactly when the real VFS has set its own.
    counted->base.pMethods = counted->real->pMethods ? &kMethods : nullptr;
    return result;
}

// The faults of failSystemCalls(), made in the system calls that SQLite's own VFS makes, as a kernel would fail them.
struct SystemFault {
    SystemCall call;
    std::vector<std::string> fileEnds;
    // The calls from `first` to first + count - 1 fail: 3 and 2 fail the third and the fourth.
    // `seen` counts every matching call, failed or not.
    int64_t first = 0, count = 0, seen = 0;
    int error = 0;
    bool came = false;
    // Or every call from the first that fails, for so long.
    std::chrono::milliseconds lasting{0};
    // The moment of the first matching call, from which `lasting` runs.
    std::chrono::steady_clock::time_point from{};
};
// The first is that of failSystemCalls(), which the counts tell of; alsoFailSystemCalls() adds the others.
std::vector<SystemFault> systemFaults;

// Null until replaceTheSystemCalls() has run, which tells by this one whether its work is done.
int (*realOpen)(const char*, int, int) = nullptr;
ssize_t (*realRead)(int, void*, size_t, off_t) = nullptr;
ssize_t (*realWrite)(int, const void*, size_t, off_t) = nullptr;
int (*realFcntl)(int, int, ...) = nullptr;
int (*realFstat)(int, struct stat*) = nullptr;

// Linux links each open descriptor to its path. readlink() adds no closing null, so the string
// takes its length from the result; it is empty when the link cannot be read.
std::string nameOf(int descriptor) {
    char name[4096];
    const ssize_t length = readlink(engine::format("/proc/self/fd/%i", descriptor).c_str(), name, sizeof name);
    return length > 0 ? std::string(name, static_cast<size_t>(length)) : "";
}

// The fault that this call meets, if it is one of those that fail.
const SystemFault* failing(SystemCall call, const std::string& name) {
    const SystemFault* met = nullptr;
    // The loop goes on after a fault is met, so that every fault that fits counts this call and
    // keeps its own numbering. The first in the list that fails decides the error.
    for (SystemFault& fault : systemFaults) {
        const auto isEnd = [&](const std::string& end) { return name.ends_with(end); };
        if (call != fault.call || std::ranges::none_of(fault.fileEnds, isEnd)) continue;
        const int64_t number = ++fault.seen;
        bool fails = number >= fault.first && number < fault.first + fault.count;
        if (fault.lasting.count() > 0) {
            const auto now = std::chrono::steady_clock::now();
            // The time starts with the first call that fits, not when the fault was asked for, so
            // a slow start of the scenario uses up none of it.
            if (!fault.came) fault.from = now;
            fails = now < fault.from + fault.lasting;
        }
        if (!fails || met) continue;
        fault.came = true;
        met = &fault;
    }
    return met;
}

int openOrFail(const char* name, int flags, int mode) {
    if (const SystemFault* fault = failing(SystemCall::Open, name)) {
        errno = fault->error;
        return -1;
    }
    return realOpen(name, flags, mode);
}

ssize_t readOrFail(int descriptor, void* data, size_t amount, off_t offset) {
    const SystemFault* fault = failing(SystemCall::Read, nameOf(descriptor));
    if (!fault) return realRead(descriptor, data, amount, offset);
    if (fault->error != 0) {
        errno = fault->error;
        return -1;
    }
    return 0;
}

ssize_t writeOrFail(int descriptor, const void* data, size_t amount, off_t offset) {
    const SystemFault* fault = failing(SystemCall::Write, nameOf(descriptor));
    if (!fault) return realWrite(descriptor, data, amount, offset);
    errno = fault->error;
    return -1;
}

int fcntlOrFail(int descriptor, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    // Commands other than these two are passed on without being counted, even one that only asks
    // about a lock.
    const bool setting = command == F_SETLK || command == F_SETLKW;
    // The argument is read as a lock only once the command is known to set one, since with other
    // commands it need not point to one.
    const bool unlock = setting && static_cast<struct flock*>(argument)->l_type == F_UNLCK;
    if (const SystemFault* fault =
            setting ? failing(unlock ? SystemCall::Unlock : SystemCall::Lock, nameOf(descriptor)) : nullptr) {
        errno = fault->error;
        return -1;
    }
    return realFcntl(descriptor, command, argument);
}

int fstatOrFail(int descriptor, struct stat* status) {
    // The real call comes first, so that a wrong size is built on the true one. A call that fails
    // by itself is not counted.
    const int result = realFstat(descriptor, status);
    const SystemFault* fault = result == 0 ? failing(SystemCall::Size, nameOf(descriptor)) : nullptr;
    if (!fault) return result;
    if (fault->error != 0) {
        errno = fault->error;
        return -1;
    }
    status->st_size += 4096;
    return result;
}

// Saves the call in place before putting the replacement there. Done twice for the same call, it
// would save the replacement as the real one, which would then call itself without end; the
// callers guard against that.
template <class Function>
void replaceSystemCall(sqlite3_vfs* vfs, const char* name, Function*& real, Function* replacement) {
    real = reinterpret_cast<Function*>(vfs->xGetSystemCall(vfs, name));
    vfs->xSetSystemCall(vfs, name, reinterpret_cast<sqlite3_syscall_ptr>(replacement));
}

int (*realOpenFolder)(const char*, int*) = nullptr;
ssize_t (*realReadOn)(int, void*, size_t) = nullptr;
int64_t foldersOpenedSoFar = 0, seedBytesSoFar = 0;

int openFolder(const char* file, int* descriptor) {
    const int result = realOpenFolder(file, descriptor);
    // This call returns a result code of SQLite, and gives the descriptor through the pointer.
    if (result == SQLITE_OK) ++foldersOpenedSoFar;
    return result;
}

// SQLite reads its files at an offset; it reads on from where it stands only its random seed.
ssize_t readOn(int descriptor, void* data, size_t amount) {
    const ssize_t got = realReadOn(descriptor, data, amount);
    if (got > 0 && nameOf(descriptor) == "/dev/urandom") seedBytesSoFar += got;
    return got;
}

}  // namespace

void watchFoldersAndSeed() {
    // The calls are replaced the first time only; later calls just set the counts back to 0.
    if (!realOpenFolder) {
        sqlite3_vfs* system = sqlite3_vfs_find("unix");
        replaceSystemCall(system, "openDirectory", realOpenFolder, openFolder);
        replaceSystemCall(system, "read", realReadOn, readOn);
    }
    foldersOpenedSoFar = seedBytesSoFar = 0;
}

int64_t foldersOpened() { return foldersOpenedSoFar; }
int64_t seedBytesRead() { return seedBytesSoFar; }

namespace {

void replaceTheSystemCalls() {
    sqlite3_vfs* system = sqlite3_vfs_find("unix");
    if (realOpen) return;
    replaceSystemCall(system, "open", realOpen, openOrFail);
    replaceSystemCall(system, "pread64", realRead, readOrFail);
    replaceSystemCall(system, "pwrite64", realWrite, writeOrFail);
    replaceSystemCall(system, "fcntl", realFcntl, fcntlOrFail);
    replaceSystemCall(system, "fstat", realFstat, fstatOrFail);
}

}  // namespace

void failSystemCalls(SystemCall call, const std::vector<std::string>& fileEnds, int64_t first, int count, int error) {
    replaceTheSystemCalls();
    // The assignment drops all earlier faults, along with their counts and whether they came.
    systemFaults = {{call, fileEnds, first, count, 0, error}};
}

void alsoFailSystemCalls(SystemCall call, const std::vector<std::string>& fileEnds, int64_t first, int count,
                         int error) {
    replaceTheSystemCalls();
    systemFaults.push_back({call, fileEnds, first, count, 0, error});
}

void failSystemCallsFor(SystemCall call, const std::vector<std::string>& fileEnds, int milliseconds, int error) {
    replaceTheSystemCalls();
    // With a count of 0 no call fails by its number, so the time alone decides.
    systemFaults = {{call, fileEnds, 1, 0, 0, error, false, std::chrono::milliseconds(milliseconds)}};
}

int64_t systemCallsSince() { return systemFaults.empty() ? 0 : systemFaults.front().seen; }
bool systemCallFailed() {
    return std::ranges::any_of(systemFaults, [](const SystemFault& fault) { return fault.came; });
}
// The replaced calls stay in place and pass everything on. systemCallFailed() says false from
// here, as what came is forgotten with the faults.
void stopFailingSystemCalls() { systemFaults.clear(); }

namespace {
std::function<void(const std::string&, const std::string&)> renameHook;
}

void beforeRenames(std::function<void(const std::string& from, const std::string& to)> hook) {
    renameHook = std::move(hook);
}

bool faultCame() { return diskFaultCame || systemCallFailed(); }

void count() {
    if (realVfs) return;
    realVfs = sqlite3_vfs_find(nullptr);
    // The default VFS's own calls see the same fields in the copy.
    countingVfs = *realVfs;
    countingVfs.zName = "counting";
    countingVfs.szOsFile = static_cast<int>(sizeof(CountedFile)) + realVfs->szOsFile;
    countingVfs.xOpen = open;
    // The 1 makes ours the default VFS, so files opened later without naming a VFS go through it.
    // The real one has to be looked up before this, or the lookup would find ours.
    sqlite3_vfs_register(&countingVfs, 1);
}

int64_t made() { return madeSoFar; }

void killAt(int64_t number) {
    count();
    // Numbers run over the whole process, so one that is not above made() is never met.
    killNumber = number;
}

int64_t diskCalls() { return diskCallsSoFar; }

void failAt(int64_t diskCall, Fault fault) {
    count();
    faultNumber = diskCall;
    faultToCome = fault;
}

void failWriteAt(int64_t write, Fault fault) {
    count();
    failingWrite = write;
    faultToCome = fault;
}

void limitRoom(int64_t bytes) {
    count();
    room = bytes;
}

void makeOpenFilesStale() {
    count();
    // Files opened later get higher numbers and so can be written.
    staleUpTo = opensSoFar;
}

std::vector<std::string> besideFaults(const std::vector<std::string>& warnings) {
    std::vector<std::string> left;
    for (const std::string& warning : warnings) {
        const bool ofFault =
            warning.starts_with("Progress cannot be saved") || warning.starts_with("Progress is saved");
        // The store's warnings are dropped only when a fault did come; without one they stay in
        // the list, where a test can notice them.
        if (!faultCame() || !ofFault) left.push_back(warning);
    }
    return left;
}

void changeBegins() {
    changeBegun = true;
    // The kill is counted from the start of the change: after 5 writes, a killInChange of 2 meets
    // write 7.
    if (killInChange > 0) killAt(made() + killInChange);
    // Both faults meet writes and syncs in turn.
    if (faultInChange > 0) failAt(diskCalls() + faultInChange, faultInChange % 2 ? Fault::IoError : Fault::DiskFull);
}

namespace {

struct Ending {
    bool killed, faulted;
};

Ending playInChild(const std::function<void()>& scenario) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot talk to a child");
    // Text still in the buffers would be copied by the fork and could then be printed by both
    // processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        toParent = ends[1];
        try {
            scenario();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            _exit(EXIT_FAILURE);
        }
        // _exit() leaves out the exit handlers and static destructors that the child has copied
        // from its parent. Failed checks reach the parent only through this status.
        _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    close(ends[1]);
    int status = 0;
    const bool waited = child > 0 && waitpid(child, &status, 0) == child;
    // Whatever the child has said is in the pipe by now.
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    std::string said;
    // Reads until the pipe is empty. A process that the child forked may still hold the other end,
    // and a blocking read would wait for it.
    for (char letter; read(ends[0], &letter, 1) == 1;) said += letter;
    close(ends[0]);
    if (!waited) throw std::runtime_error("cannot play in a child");
    const bool killed = said.find('K') != std::string::npos, faulted = said.find('F') != std::string::npos;
    // SIGKILL counts as the planned kill only if 'K' came before it; one from elsewhere is thrown
    // as an error below.
    if (killed && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return {true, faulted};
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) return {false, faulted};
    if (WIFSIGNALED(status))
        throw std::runtime_error(engine::format("the child was ended by signal %i", WTERMSIG(status)));
    throw std::runtime_error("the scenario failed in the child");
}

// Plays the scenario in a child on a new data folder, and reads what it left there as the next launch would.
std::pair<Ending, Record> playOnce(const std::function<void(const std::string& dataFolder)>& scenario) {
    const TemporaryFolder data;
    const Ending ending = playInChild([&] {
        // This must come before the scenario opens its store, as files that are already open are
        // not counted.
        count();
        scenario(data.path);
        if (!changeBegun) throw std::runtime_error("the scenario never began its change");
    });
    return {ending, engine::Store(data.path + "progress.sqlite").all()};
}

}  // namespace

bool endedByKill(const std::function<void()>& scenario) { return playInChild(scenario).killed; }

std::vector<Record> recordsLeftByKills(const std::function<void(const std::string& dataFolder)>& scenario) {
    std::vector<Record> records;
    // A change of 3 writes takes four children: three are killed, and the fourth plays to its end
    // and gives the last of 4 records.
    for (bool killed = true; killed;) {
        killInChange = static_cast<int64_t>(records.size()) + 1;
        auto [ending, record] = playOnce(scenario);
        killed = ending.killed;
        records.push_back(std::move(record));
    }
    // Set back so that a later changeBegins() plans no kill of its own.
    killInChange = 0;
    return records;
}

std::vector<Record> recordsLeftByFaults(const std::function<void(const std::string& dataFolder)>& scenario) {
    std::vector<Record> records;
    for (faultInChange = 0;; ++faultInChange) {
        auto [ending, record] = playOnce(scenario);
        // Play 0 is kept without a fault, for comparison. A later one that meets none has gone
        // past the last write or sync, and its record is dropped: if fault 6 is the first not met,
        // 6 records are returned.
        if (faultInChange > 0 && !ending.faulted) break;
        records.push_back(std::move(record));
    }
    faultInChange = 0;
    return records;
}

}  // namespace writes

// Every rename of the process comes here, as the program's own definition comes before the system's.
extern "C" int rename(const char* from, const char* to) noexcept {
    // RTLD_NEXT looks past this definition to the system's; a plain call of rename() would come
    // back here.
    static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    if (writes::renameHook) writes::renameHook(from, to);
    return real(from, to);
}
