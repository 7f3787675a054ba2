#include "desktop/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

bool holdForThisProcess(const std::string& folder) {
    if (folder.empty()) return true;
    // Left open on purpose: the lock lasts as long as the descriptor.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or locked at all is no one's; the store then says what it can keep.
    return descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}
