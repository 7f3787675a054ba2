// Troubles that the store meets rather than makes: a read that fails, a connection that SQLite leaves unable to write,
// a disk that stays nearly full, a file whose newest values are still in its log, a link in place of a file beside it.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/data/Files.h"
#include "engine/data/Store.h"
#include "tests/engine/FromOutside.h"
#include "tests/support/Device.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/Writes.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// A record of two pages, the size of the game's.
void saveRecord(const std::string& file) {
    Store store(file);
    store.begin();
    store.set("gold", "5");
    store.set("levelCompleted", "40");
    store.set("music", std::string(3000, 'm'));
    store.end();
}

// As a kill in play leaves the record: the file holds older values, and its log the newest.
void leaveNewestInLog(const std::string& file) {
    saveRecord(file);
    const pid_t child = fork();
    if (child == 0) {
        auto* killed = new Store(file);
        killed->begin();
        killed->set("gold", "99");
        killed->set("levelCompleted", "41");
        killed->end();
        _exit(0);
    }
    waitpid(child, nullptr, 0);
}

// Another program that holds the record locked, so that it can be read only as the file stands without its log, for
// so many milliseconds or until release().
class Locker {
public:
    explicit Locker(const std::string& file, int milliseconds = -1) {
        int toChild[2], toParent[2];
        if (pipe(toChild) != 0 || pipe(toParent) != 0) throw std::runtime_error("no pipe");
        child = fork();
        if (child == 0) {
            close(toChild[1]);
            close(toParent[0]);
            sqlite3* other = nullptr;
            sqlite3_open(file.c_str(), &other);
            sqlite3_db_config(other, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            const int locked =
                sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
            char done = locked == SQLITE_OK ? 'y' : 'n';
            pollfd released{toChild[0], POLLIN, 0};
            if (write(toParent[1], &done, 1) != 1 || poll(&released, 1, milliseconds) < 0) _exit(1);
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
            _exit(0);
        }
        close(toChild[0]);
        close(toParent[1]);
        release_ = toChild[1];
        char locked = 'n';
        if (read(toParent[0], &locked, 1) != 1 || locked != 'y') throw std::runtime_error("not locked");
        close(toParent[0]);
    }
    ~Locker() { release(); }
    void release() {
        if (release_ < 0) return;
        close(release_);
        release_ = -1;
        waitpid(child, nullptr, 0);
    }

private:
    pid_t child = -1;
    int release_ = -1;
};

}  // namespace

// At each read of a launch in turn, a read fails once, or three times in a row, with an I/O error or by reading
// nothing. The record is played as it was, and what play sets is saved.
TEST(StoreTrouble, AReadThatFailsAtALaunchCostsNothing) {
    for (const int error : {EIO, 0}) {
        for (const int inARow : {1, 3}) {
            int64_t first = 1;
            for (bool came = true; came; ++first) {
                SCOPED_TRACE(testing::Message() << "error " << error << ", " << inARow << " from read " << first);
                Device device;
                const TemporaryFolder folder;
                const std::string file = folder.path + "save";
                saveRecord(file);
                writes::failSystemCalls(writes::SystemCall::Read, "/save", first, inARow, error);
                {
                    Store store(file);
                    came = writes::systemCallFailed();
                    writes::stopFailingSystemCalls();
                    EXPECT_EQ(store.get("levelCompleted"), "40");
                    store.set("gold", "6");
                    EXPECT_EQ(store.saving(), Store::Saving::Kept);
                    EXPECT_EQ(store.movedAsideTo(), "");
                }
                EXPECT_EQ(foundIn(file), "gold=6 levelCompleted=40 music=mmmmmm");
                EXPECT_THAT(device.warnings, IsEmpty());
            }
            EXPECT_GT(first, 4) << "a launch reads the record more than thrice";
        }
    }
}

// After a kill, at each open of the log or its index in turn, or at each unlock of the index, the system call fails,
// once or a few times in a row. SQLite's connection may then be left unable to write, or holding a lock that it can no
// longer give back; a new one is not.
TEST(StoreTrouble, AConnectionThatWentWrongIsOpenedAnew) {
    struct Case {
        writes::SystemCall call;
        const char* file;
        int error, inARow;
    };
    const Case cases[] = {
        {writes::SystemCall::Open, "-wal", EIO, 1},   {writes::SystemCall::Open, "-wal", EMFILE, 1},
        {writes::SystemCall::Open, "-wal", EIO, 3},   {writes::SystemCall::Open, "-shm", EIO, 1},
        {writes::SystemCall::Unlock, "-shm", EIO, 1},
    };
    for (const Case& test : cases) {
        int64_t first = 1;
        for (bool came = true; came; ++first) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(test.call) << " of " << test.file << " failing with "
                                            << test.error << " from call " << first);
            Device device;
            const TemporaryFolder folder;
            const std::string file = folder.path + "save";
            leaveNewestInLog(file);
            writes::failSystemCalls(test.call, test.file, first, test.inARow, test.error);
            {
                Store store(file);
                EXPECT_EQ(store.get("levelCompleted"), "41");
                store.set("life", "3");
                store.set("gold", "100");
                came = writes::systemCallFailed();
            }
            writes::stopFailingSystemCalls();
            EXPECT_EQ(foundIn(file), "gold=100 levelCompleted=41 life=3 music=mmmmmm");
        }
    }
}

// A file that holds nothing, though it reads as damaged at every try while its size is given wrong, is no saved game:
// it is not moved aside, and it is written once it reads as it is.
TEST(StoreTrouble, AnEmptyFileThatReadsAsDamagedIsNeverMovedAside) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.write("save", "");
    writes::failSystemCalls(writes::SystemCall::Size, "/save", 1, 1000, 0);
    Store store(file);
    EXPECT_TRUE(writes::systemCallFailed());
    writes::stopFailingSystemCalls();
    store.set("gold", "6");
    EXPECT_EQ(store.movedAsideTo(), "");
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged"));
    EXPECT_EQ(foundIn(file), "gold=6");
    EXPECT_THAT(device.warnings, ElementsAre(HasSubstr("cannot be saved in " + file), HasSubstr("saved again")));
}

// A connection that a failure left unfit may hold a wrong view of the log, so closing it neither folds the log into
// the file nor deletes it: that is left to the next connection.
TEST(StoreTrouble, AConnectionClosedAfterAFailureLeavesTheLogAsItIs) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "save";
    saveRecord(file);
    writes::count();
    Store store(file);
    store.set("gold", "6");
    const std::string before = readWholeFile(file).value(), log = readWholeFile(file + "-wal").value();
    writes::failAt(writes::diskCalls() + 1, writes::Fault::IoError);
    store.set("gold", "7");
    EXPECT_EQ(store.saving(), Store::Saving::Waiting);
    EXPECT_EQ(readWholeFile(file), before);
    EXPECT_EQ(readWholeFile(file + "-wal"), log);
    store.set("life", "2");
    EXPECT_EQ(foundIn(file), "gold=7 levelCompleted=40 life=2 music=mmmmmm");
}

// The game's record, on a disk with only eight times its size of room: no change waits, and none is lost.
TEST(StoreTrouble, EightTimesTheRecordIsRoomEnough) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "save";
    struct Room {
        Room() { writes::limitRoom(64 << 10); }
        ~Room() { writes::limitRoom(0); }
    };
    {
        const Room room;
        Store store(file);
        for (int level = 1; level <= 100; ++level) {
            store.begin();
            store.set(format("rateStar%i", level), "3");
            store.set("levelCompleted", std::to_string(level));
            store.set("gold", std::to_string(level * 7));
            store.end();
            store.set("life", std::to_string(level % 5));
            ASSERT_EQ(store.saving(), Store::Saving::Kept) << "at level " << level;
        }
    }
    const Store found(file);
    EXPECT_EQ(found.get("levelCompleted"), "100");
    EXPECT_EQ(found.get("rateStar100"), "3");
    EXPECT_EQ(found.get("gold"), "700");
    EXPECT_THAT(device.warnings, IsEmpty());
}

// Going to the background folds the log into the file even while a change waits for another program's lock, so that
// the file alone holds every value that was written.
TEST(StoreTrouble, KeepingFoldsTheLogWhileValuesWait) {
    Device device;
    const TemporaryFolder folder, copy;
    const std::string file = folder.path + "save";
    Store store(file);
    store.set("gold", "1");
    const WriteLock other(file);
    store.set("life", "2");
    store.keep();
    EXPECT_EQ(store.saving(), Store::Saving::Waiting);
    std::filesystem::copy_file(file, copy.path + "save");
    EXPECT_EQ(foundIn(copy.path + "save"), "gold=1");
}

// A record killed in play, opened while another program holds it locked: a lock of a few seconds is waited out, and
// while it lasts the file can be read only without its log, whose newer values are then never written over.
TEST(StoreTrouble, AnOlderFileIsNeverWrittenOverItsLog) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "save";
    leaveNewestInLog(file);
    {
        const Locker forTwoSeconds(file, 2000);
        Store store(file);
        EXPECT_EQ(store.get("levelCompleted"), "41");
        store.set("life", "4");
    }
    EXPECT_EQ(foundIn(file), "gold=99 levelCompleted=41 life=4 music=mmmmmm");
    EXPECT_THAT(device.warnings, IsEmpty());

    leaveNewestInLog(file);
    Locker locker(file);
    Store store(file);
    EXPECT_EQ(store.get("gold"), "5");
    EXPECT_EQ(store.saving(), Store::Saving::Off);
    EXPECT_THAT(device.warnings, ElementsAre("Progress will not be saved in " + file + ": database is locked"));
    locker.release();
    store.set("gold", "6");
    store.keep();
    EXPECT_EQ(foundIn(file), "gold=99 levelCompleted=41 life=4 music=mmmmmm");
}

// A record killed in play, in a folder that cannot be written: its log and the log's index lie beside it, so it is read
// with its newest values, and left as it is.
TEST(StoreTrouble, ARecordThatCannotBeWrittenIsReadWithTheLogBesideIt) {
    const TemporaryFolder folder;
    const std::string file = folder.path + "save";
    leaveNewestInLog(file);
    const std::string log = readWholeFile(file + "-wal").value();
    asOrdinaryUser(folder.path, [&] {
        namespace fs = std::filesystem;
        Device device;
        fs::permissions(file, fs::perms::owner_read);
        fs::permissions(folder.path, fs::perms::owner_read | fs::perms::owner_exec);
        {
            Store store(file);
            EXPECT_EQ(store.get("levelCompleted"), "41");
            EXPECT_EQ(store.get("gold"), "99");
            EXPECT_EQ(store.saving(), Store::Saving::Off);
            store.set("gold", "100");
        }
        EXPECT_EQ(readWholeFile(file + "-wal"), log);
        EXPECT_THAT(device.warnings, ElementsAre(HasSubstr("will not be saved in " + file)));
        fs::permissions(folder.path, fs::perms::owner_all);
    });
}

// The log and the index that a read-only launch leaves are made writable for the next; a link planted in place of one
// is never followed to the file it names.
TEST(StoreTrouble, ALinkBesideTheRecordKeepsItsTargetsMode) {
    const TemporaryFolder folder;
    const std::string file = folder.path + "save";
    saveRecord(file);
    asOrdinaryUser(folder.path, [&] {
        Device device;
        const std::string players = folder.path + "players";
        folder.write("players", "the player's own");
        chmod(players.c_str(), 0444);
        std::filesystem::create_symlink(players, file + "-shm");
        Store(file).set("gold", "6");
        struct stat target {};
        ASSERT_EQ(stat(players.c_str(), &target), 0);
        EXPECT_EQ(target.st_mode & 0777, 0444u);
        EXPECT_EQ(readWholeFile(players), "the player's own");
    });
}
