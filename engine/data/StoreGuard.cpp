/*
 * Swaps the "open" call inside SQLite's "unix" file layer for one that opens first and then judges
 * the descriptor. A refusal closes it, returns -1 with errno set, and passes its reason through
 * tell() to the current Watch.
 */
#include "engine/data/StoreGuard.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"

namespace engine::storeguard {

void tell(std::string reason);

namespace {

Watch* watching = nullptr;
int (*systemOpen)(const char*, int, int) = nullptr;

int openOnlyFiles(const char* name, int flags, int mode) {
    // Without O_NONBLOCK, opening a pipe could block until its other end is opened.
    const int descriptor = systemOpen(name, flags | O_NONBLOCK, mode);
    if (descriptor < 0) {
        // SQLite never follows a link to a journal or a log.
        if (errno == ELOOP) tell(format("%s is a link", name));
        return descriptor;
    }
    struct stat status {};
    // Asks the descriptor, not the name, so the file judged is the one opened.
    const bool known = fstat(descriptor, &status) == 0;
    const std::string_view file = name;
    const bool companion = file.ends_with("-journal") || file.ends_with("-wal");
    const bool regular = known && S_ISREG(status.st_mode);
    // A "-wal" with two names is refused; a main file with two is kept.
    const bool taken = (regular && !(companion && status.st_nlink > 1)) || (known && S_ISDIR(status.st_mode)) ||
                       (known && S_ISCHR(status.st_mode) && file == "/dev/urandom");
    if (taken) {
        if (!(flags & O_NONBLOCK)) fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
        return descriptor;
    }
    ::close(descriptor);
    tell(format(regular ? "%s is another file's name too" : "%s is not a regular file", name));
    // Set last, as the calls above may change errno.
    errno = ENXIO;
    return -1;
}

}  // namespace

void install() {
    static bool done = false;
    // A second pass would store openOnlyFiles in systemOpen, which would then call itself without
    // end.
    if (std::exchange(done, true)) return;
    sqlite3_vfs* system = sqlite3_vfs_find("unix");
    systemOpen = reinterpret_cast<int (*)(const char*, int, int)>(system->xGetSystemCall(system, "open"));
    system->xSetSystemCall(system, "open", reinterpret_cast<sqlite3_syscall_ptr>(openOnlyFiles));
}

Watch::Watch() { watching = this; }

Watch::~Watch() { watching = nullptr; }

void tell(std::string reason) {
    if (watching) watching->reason = std::move(reason);
}

}  // namespace engine::storeguard
