#include "desktop/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <filesystem>

namespace {

// The lock file, made as saving would make the record; where it cannot be, one that is there opened to be read; and
// failing that the folder itself. A link in the lock file's place is never followed, nor is a pipe waited on.
int openSomethingToLock(const std::string& folder) {
    const std::string file = std::filesystem::path(folder) / "progress.lock";
    int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (descriptor < 0) descriptor = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return descriptor;
}

}  // namespace

bool holdForThisProcess(const std::string& folder) {
    if (folder.empty()) return true;
    // Left open on purpose: the lock lasts as long as the descriptor.
    const int descriptor = openSomethingToLock(folder);
    // A folder in which nothing can be opened or locked at all is no one's; the store then says what it can keep.
    return descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}
