#include "engine/data/StoreHold.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

namespace engine::storehold {

Hold::Hold() : system(sqlite3_vfs_find(nullptr)), space(system->szOsFile / sizeof(std::max_align_t) + 1) {}

void Hold::release() {
    if (file()->pMethods) {
        file()->pMethods->xUnlock(file(), SQLITE_LOCK_NONE);
        file()->pMethods->xClose(file());
        file()->pMethods = nullptr;
    }
    sqlite3_free_filename(name);
    name = nullptr;
    taken = false;
}

Hold::Took Hold::take(const std::string& place, bool lock, int waitMilliseconds, int& error) {
    release();
    // SQLite makes a file where none is, even at the end of a link that leads nowhere.
    std::error_code missing;
    if (!std::filesystem::exists(place, missing) && !missing) return Took::NoFile;
    name = sqlite3_create_filename(place.c_str(), "", "", 0, nullptr);
    int flags = 0;
    // SQLite opens a file that it may not write for reading only.
    error = system->xOpen(system, name, file(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_MAIN_DB, &flags);
    if (error != SQLITE_OK) return Took::Fault;
    if (!lock) {
        taken = true;
        return Took::Taken;
    }
    const int wanted = flags & SQLITE_OPEN_READONLY ? SQLITE_LOCK_SHARED : SQLITE_LOCK_EXCLUSIVE;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    for (;;) {
        errno = 0;
        error = file()->pMethods->xLock(file(), SQLITE_LOCK_SHARED);
        const bool shut = error != SQLITE_OK;
        if (!shut && wanted == SQLITE_LOCK_EXCLUSIVE) error = file()->pMethods->xLock(file(), wanted);
        if (error == SQLITE_OK) {
            taken = true;
            return Took::Taken;
        }
        // SQLite takes a lock that the file system refuses for one that another process holds.
        const bool refused = errno == ENOLCK;
        file()->pMethods->xUnlock(file(), SQLITE_LOCK_NONE);
        if ((error & 0xff) != SQLITE_BUSY) return Took::Fault;
        if (refused) return Took::NoLocks;
        if (std::chrono::steady_clock::now() >= until) return shut ? Took::Shut : Took::Busy;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

int Hold::read(storelog::Header& header) {
    return file()->pMethods->xRead(file(), header.bytes.data(), storelog::Header::kSize, 0);
}

sqlite3_file* Hold::file() { return reinterpret_cast<sqlite3_file*>(space.data()); }

}  // namespace engine::storehold
