#include "desktop/FolderLock.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "tests/support/OrdinaryUser.h"
#include "tests/support/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {

// Whether a game started now in another process would be let in.
bool anotherIsLetIn(const std::string& folder) {
    const pid_t other = fork();
    if (other == 0) {
        alarm(10);  // one that hangs is a failure too
        _exit(holdForThisProcess(folder) ? 0 : 1);
    }
    int status = 0;
    if (waitpid(other, &status, 0) != other || !WIFEXITED(status)) throw std::runtime_error("the other game crashed");
    return WEXITSTATUS(status) == 0;
}

}  // namespace

// The lock file is made wherever saving could make the record, and opened to be read where it cannot be written.
// Failing both the folder itself is held, and a folder where nothing at all can be opened is no one's.
TEST(FolderLock, WhileOneGameHoldsTheFolderAnotherIsTurnedAwayWhateverTheFolderAllows) {
    using enum fs::perms;
    struct Case {
        const char* folder;
        fs::perms mode;
        bool readOnlyLockFile;  // there from before
        bool held;
    };
    for (const Case& c : {Case{"ordinary", owner_all, false, true},
                          {"written and searched but not listed", owner_write | owner_exec, false, true},
                          {"listed but not written", owner_read | owner_exec, false, true},
                          {"listed but not written", owner_read | owner_exec, true, true},
                          {"only searched", owner_exec, true, true},
                          {"only searched", owner_exec, false, false}}) {
        SCOPED_TRACE(std::string(c.folder) + (c.readOnlyLockFile ? ", with a lock file that cannot be written" : ""));
        const TemporaryFolder folder;
        if (c.readOnlyLockFile) fs::permissions(folder.write("progress.lock", ""), owner_read);
        asOrdinaryUser(folder.path, [&] {
            fs::permissions(folder.path, c.mode);
            EXPECT_TRUE(anotherIsLetIn(folder.path));  // and lets go as it ends
            EXPECT_TRUE(holdForThisProcess(folder.path));
            EXPECT_EQ(anotherIsLetIn(folder.path), !c.held);
            fs::permissions(folder.path, owner_all);
        });
    }
}

// Whatever a link in place of the lock file points at is neither made nor locked: the folder is held instead.
TEST(FolderLock, ALinkInPlaceOfTheLockFileIsNeverFollowed) {
    for (const bool targetExists : {false, true}) {
        SCOPED_TRACE(targetExists ? "to a file" : "to nothing");
        const TemporaryFolder folder;
        const std::string target = folder.path + "elsewhere/target";
        fs::create_directory(folder.path + "elsewhere");
        if (targetExists) folder.write("elsewhere/target", "");
        fs::create_symlink(target, folder.path + "progress.lock");
        asOrdinaryUser(folder.path, [&] {
            ASSERT_TRUE(holdForThisProcess(folder.path));
            EXPECT_FALSE(anotherIsLetIn(folder.path));
            EXPECT_EQ(fs::exists(target), targetExists);
            if (targetExists) {
                EXPECT_EQ(flock(open(target.c_str(), O_RDONLY | O_CLOEXEC), LOCK_EX | LOCK_NB), 0);
            }
        });
    }
}

// A pipe planted in place of the lock file, in a folder that cannot be written, never keeps the game waiting for a
// writer at the other end.
TEST(FolderLock, APipeInPlaceOfTheLockFileDoesNotStopTheGame) {
    const TemporaryFolder folder;
    ASSERT_EQ(mkfifo((folder.path + "progress.lock").c_str(), 0444), 0);
    asOrdinaryUser(folder.path, [&] {
        fs::permissions(folder.path, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_NO_THROW(anotherIsLetIn(folder.path));
        fs::permissions(folder.path, fs::perms::owner_all);
    });
}
