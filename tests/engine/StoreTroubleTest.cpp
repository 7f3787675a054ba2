// Troubles that the store meets rather than makes: a read that fails, a connection that SQLite leaves unable to write,
// a disk that stays nearly full, a file whose newest values are still in its log, a link in place of a file beside it.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <sstream>

#include "engine/data/Files.h"
#include "engine/data/Store.h"
#include "tests/engine/FromOutside.h"
#include "tests/support/Device.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/Writes.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr int kLaunchTries = 5;  // of a read of the record, before the launch takes a fault for lasting

// A record of two pages, the size of the game's.
void saveRecord(const std::string& file) {
    play(file, {{"gold", "5"}, {"levelCompleted", "40"}, {"music", std::string(3000, 'm')}});
}

// A record with an index by a rule of another program's, which SQLite cannot read without that program.
void saveWithAnotherProgramsRule(const std::string& file) {
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    const auto byLength = [](void*, int left, const void*, int right, const void*) { return left - right; };
    sqlite3_create_collation(other, "byLength", SQLITE_UTF8, nullptr, byLength);
    EXPECT_EQ(sqlite3_exec(other,
                           "CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;"
                           "INSERT INTO settings VALUES ('gold', '5'), ('levelCompleted', '40');"
                           "CREATE INDEX shortest ON settings (value COLLATE byLength)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
}

// As a kill in play leaves the record: the file holds older values, and its log the newest.
void leaveNewestInLog(const std::string& file) {
    saveRecord(file);
    play(file, {{"gold", "99"}, {"levelCompleted", "41"}}, true);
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
// nothing. The record is played as it was, and what play sets is saved in it as the record's next change.
TEST(StoreTrouble, AReadThatFailsAtALaunchCostsNothing) {
    eachReadFailingInTurn("/save", [](const std::function<void()>& fail) {
        Device device;
        const TemporaryFolder folder;
        const std::string file = folder.path + "save";
        saveRecord(file);
        const auto [identity, changes] = marksIn(file);
        fail();
        bool came = false;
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
        EXPECT_EQ(marksIn(file), std::pair(identity, changes + 1));
        EXPECT_THAT(device.warnings, IsEmpty());
        return came;
    });
}

// A read of the header that fails at every try of the launch judges nothing of the log beside it, and so never takes it
// for a log not the file's own: a record killed in play is read whole with its log, which stays where it is, and play
// is saved once the read works again.
TEST(StoreTrouble, AHeaderThatCannotBeReadNeverSetsItsLogAside) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "save";
    leaveNewestInLog(file);
    // Each try of the launch reads the header first.
    writes::failSystemCalls(writes::SystemCall::Read, "/save", 1, kLaunchTries, EIO);
    {
        Store store(file);
        EXPECT_TRUE(writes::systemCallFailed());
        writes::stopFailingSystemCalls();
        EXPECT_EQ(playedBy(store), "gold=99 levelCompleted=41 music=mmmmmm");
        EXPECT_EQ(store.movedAsideTo(), "");
        store.set("life", "2");
        EXPECT_EQ(store.saving(), Store::Saving::Kept);
    }
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged-wal"));
    EXPECT_EQ(foundIn(file), "gold=99 levelCompleted=41 life=2 music=mmmmmm");
    EXPECT_THAT(device.warnings, ElementsAre(HasSubstr("cannot be saved in " + file), HasSubstr("saved again")));
}

// A lock that fails with an I/O error at every try of the launch is a fault of the moment, not another program that
// holds the file: the record is played, what play sets waits rather than being lost with the run, and it is saved once
// the locks work again.
TEST(StoreTrouble, ALockThatFailsOnlyMakesTheValuesWait) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "save";
    saveRecord(file);
    writes::failSystemCalls(writes::SystemCall::Lock, "/save", 1, 1 << 30, EIO);
    {
        Store store(file);
        EXPECT_TRUE(writes::systemCallFailed());
        EXPECT_EQ(store.get("gold"), "5");
        EXPECT_EQ(store.saving(), Store::Saving::Waiting);
        writes::stopFailingSystemCalls();
        store.begin();
        store.set("levelCompleted", "7");
        store.set("music", "1");
        store.end();
        EXPECT_EQ(store.saving(), Store::Saving::Kept);
    }
    EXPECT_EQ(foundIn(file), "gold=5 levelCompleted=7 music=1");
    EXPECT_THAT(device.warnings, ElementsAre(HasSubstr("cannot be saved in " + file), HasSubstr("saved again")));
}

// After a kill, at each open of the log in turn, the system call fails, once or a few times in a row. SQLite's
// connection may then have opened the log for reading only, and be unable to write; a new one is not.
TEST(StoreTrouble, AConnectionThatWentWrongIsOpenedAnew) {
    struct Case {
        writes::SystemCall call;
        const char* file;
        int error, inARow;
    };
    const Case cases[] = {
        {writes::SystemCall::Open, "-wal", EIO, 1},
        {writes::SystemCall::Open, "-wal", EMFILE, 1},
        {writes::SystemCall::Open, "-wal", EIO, 3},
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
        EXPECT_GT(first, 2) << "the fault never came";
    }
}

// A file that holds nothing is no saved game: it is not moved aside, and it is written, though it reads as damaged at
// every try while its size is given wrong.
TEST(StoreTrouble, AnEmptyFileIsNeverMovedAside) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.write("save", "");
    writes::failSystemCalls(writes::SystemCall::Size, "/save", 1, 1000, 0);
    {
        Store store(file);
        EXPECT_TRUE(writes::systemCallFailed());
        writes::stopFailingSystemCalls();
        EXPECT_EQ(playedBy(store), "");
        store.set("gold", "6");
        EXPECT_EQ(store.saving(), Store::Saving::Kept);
        EXPECT_EQ(store.movedAsideTo(), "");
    }
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged"));
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged-wal"));
    EXPECT_EQ(foundIn(file), "gold=6");
    EXPECT_THAT(device.warnings, ElementsAre(HasSubstr("cannot be saved in " + file), HasSubstr("saved again")));
}

// SQLite deletes a log that lies beside an empty file. A record file that something emptied, beside a log that holds
// the record's changes, keeps that log under a name of its own, and the player hears of it; the game starts afresh in
// the file, and saves. A log with no change in it is nothing to keep.
TEST(StoreTrouble, TheLogOfAnEmptiedFileIsKeptAside) {
    for (const bool committed : {true, false}) {
        SCOPED_TRACE(committed ? "a log of changes" : "a log of no change");
        Device device;
        const TemporaryFolder folder;
        const std::string file = folder.path + "save";
        leaveNewestInLog(file);
        if (!committed) folder.write("save-wal", readWholeFile(file + "-wal").value().substr(0, 32));
        const std::string log = readWholeFile(file + "-wal").value();
        folder.write("save", "");
        {
            Store store(file);
            EXPECT_EQ(playedBy(store), "");
            EXPECT_EQ(store.movedAsideTo(), committed ? file + ".damaged-wal" : "");
            store.set("gold", "6");
            EXPECT_EQ(store.saving(), Store::Saving::Kept);
        }
        EXPECT_EQ(foundIn(file), "gold=6");
        EXPECT_FALSE(std::filesystem::exists(file + ".damaged"));
        if (committed) {
            EXPECT_EQ(readWholeFile(file + ".damaged-wal"), log);
            EXPECT_THAT(device.warnings, ElementsAre(AllOf(HasSubstr("emptied"), HasSubstr(file + ".damaged-wal"),
                                                           HasSubstr("afresh"))));
        } else {
            EXPECT_FALSE(std::filesystem::exists(file + ".damaged-wal"));
            EXPECT_THAT(device.warnings, IsEmpty());
        }
    }
}

// A fault that lasts up to about a second, as a disk or a network folder that fails for a moment, costs the launch
// nothing: its tries are spread over that time, and the record is played and saved without a word.
TEST(StoreTrouble, AFaultThatLastsASecondCostsTheLaunchNothing) {
    struct Case {
        writes::SystemCall call;
        int error;
    };
    for (const Case& fault : {Case{writes::SystemCall::Read, EIO}, Case{writes::SystemCall::Open, EMFILE},
                              Case{writes::SystemCall::Lock, EIO}}) {
        SCOPED_TRACE(static_cast<int>(fault.call));
        Device device;
        const TemporaryFolder folder;
        const std::string file = folder.path + "save";
        leaveNewestInLog(file);
        writes::failSystemCallsFor(fault.call, {"/save"}, 800, fault.error);
        {
            Store store(file);
            EXPECT_TRUE(writes::systemCallFailed());
            writes::stopFailingSystemCalls();
            EXPECT_EQ(store.get("gold"), "99");
            store.set("life", "3");
            EXPECT_EQ(store.saving(), Store::Saving::Kept);
        }
        EXPECT_THAT(foundIn(file), HasSubstr("gold=99 levelCompleted=41 life=3"));
        EXPECT_THAT(device.warnings, IsEmpty());
    }
}

// What the launch moves aside, a log not the file's own, a damaged file or the log of an emptied one, it moves while it
// holds the file, so that no other process writes the file or its log meanwhile: under the hold with which it judged
// what lies beside the file, or one taken again for damage that SQLite found.
TEST(StoreTrouble, WhatIsMovedAsideIsMovedWhileTheFileIsHeld) {
    const std::function<void(const TemporaryFolder&, const std::string&)> leaves[] = {
        [](const TemporaryFolder& folder, const std::string& file) {
            saveRecord(file);
            leaveAnotherRecordsLog(file, folder.path + "other", {}, {{"gold", "15"}});
        },
        [](const TemporaryFolder& folder, const std::string&) { folder.write("save", "not a record at all"); },
        // Damage that SQLite itself finds, once the launch has let the file go for it.
        [](const TemporaryFolder&, const std::string& file) { saveWithAnotherProgramsRule(file); },
        [](const TemporaryFolder& folder, const std::string& file) {
            leaveNewestInLog(file);
            folder.write("save", "");
        },
    };
    for (const auto& leave : leaves) {
        Device device;
        const TemporaryFolder folder;
        const std::string file = folder.path + "save";
        leave(folder, file);
        std::vector<bool> heldAtEachMove;
        // At each move of the file or its log, another process asks whether a lock stands on the file, wherever it is
        // by then.
        writes::beforeRenames([&](const std::string& from, const std::string&) {
            if (from != file && from != file + "-wal") return;
            const std::string now = std::filesystem::exists(file) ? file : file + ".damaged";
            const pid_t asker = fork();
            if (asker == 0) {
                const int descriptor = ::open(now.c_str(), O_RDONLY);
                struct flock lock {};
                lock.l_type = F_WRLCK;
                lock.l_whence = SEEK_SET;
                const bool locked = descriptor >= 0 && fcntl(descriptor, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
                _exit(locked ? 0 : 1);
            }
            int status = 0;
            waitpid(asker, &status, 0);
            heldAtEachMove.push_back(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        });
        {
            const Store store(file);
            writes::beforeRenames(nullptr);
            EXPECT_NE(store.movedAsideTo() + readWholeFile(file + ".damaged-wal").value_or(""), "");
        }
        EXPECT_THAT(heldAtEachMove, testing::AllOf(Not(IsEmpty()), testing::Each(true)));
    }
}

// An empty file that another program still holds after the launch's waits may be one that it is about to write, as
// another game on the same record would: nothing is written in this run, so no save waits on it, even once it is free.
TEST(StoreTrouble, AnEmptyFileThatAnotherProgramHoldsIsNeverWaitedOn) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.write("save", "");
    Locker locker(file);
    Store store(file);
    EXPECT_EQ(store.saving(), Store::Saving::Off);
    EXPECT_EQ(store.unsavedBecause(), Store::Unsaved::Held);
    // Counts the opens of the file from here on.
    writes::failSystemCalls(writes::SystemCall::Open, "/save", 1, 0, 0);
    store.set("gold", "6");
    store.keep();
    EXPECT_EQ(writes::systemCallsSince(), 0) << "a save opened the file, and waited on it";
    writes::stopFailingSystemCalls();
    locker.release();
    store.set("life", "2");
    EXPECT_EQ(store.saving(), Store::Saving::Off);
    EXPECT_EQ(readWholeFile(file), "");
    EXPECT_THAT(device.warnings, ElementsAre("Progress will not be saved in " + file + ": database is locked"));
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

// The game's record, on a disk with only four times its size of room: no change waits, and none is lost.
TEST(StoreTrouble, FourTimesTheRecordIsRoomEnough) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "save";
    struct Room {
        Room() { writes::limitRoom(32 << 10); }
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

// Going to the background folds the log into the file even while a change waits, here for a value that the file
// refuses, so that the file alone holds every value that was written.
TEST(StoreTrouble, KeepingFoldsTheLogWhileValuesWait) {
    Device device;
    const TemporaryFolder folder, copy;
    const std::string file = folder.path + "save";
    Store(file).set("gold", "0");
    ASSERT_TRUE(refuseValues(file, "NEW.key = 'life'"));
    Store store(file);
    store.set("gold", "1");
    store.set("life", "2");
    store.keep();
    EXPECT_EQ(store.saving(), Store::Saving::Waiting);
    std::filesystem::copy_file(file, copy.path + "save");
    EXPECT_EQ(foundIn(copy.path + "save"), "gold=1");
}

// A record killed in play, opened while another program holds it locked: a lock of a few seconds is waited out, and
// while it lasts the file can be read only without its log, whose newer values are then never written over.
TEST(StoreTrouble, AnOlderFileIsNeverWrittenOverItsLog) {
    // The record may be reached through a link, as into a folder that another program keeps in step; its log lies
    // beside the file that the link names.
    for (const bool throughALink : {false, true}) {
        SCOPED_TRACE(throughALink ? "through a link" : "the file itself");
        Device device;
        const TemporaryFolder folder, elsewhere;
        const std::string file = folder.path + "save", record = throughALink ? elsewhere.path + "save" : file;
        if (throughALink) std::filesystem::create_symlink(file, record);
        leaveNewestInLog(file);
        {
            const Locker forTwoSeconds(file, 2000);
            Store store(record);
            EXPECT_EQ(store.get("levelCompleted"), "41");
            store.set("life", "4");
        }
        EXPECT_EQ(foundIn(record), "gold=99 levelCompleted=41 life=4 music=mmmmmm");
        EXPECT_THAT(device.warnings, IsEmpty());

        leaveNewestInLog(file);
        Locker locker(file);
        Store store(record);
        EXPECT_EQ(store.get("gold"), "5");
        EXPECT_EQ(store.saving(), Store::Saving::Off);
        EXPECT_THAT(device.warnings, ElementsAre("Progress will not be saved in " + record + ": database is locked"));
        locker.release();
        store.set("gold", "6");
        store.keep();
        EXPECT_EQ(foundIn(record), "gold=99 levelCompleted=41 life=4 music=mmmmmm");
    }
}

// A record killed in play, in a folder that cannot be written: its log lies beside it, so it is read with its newest
// values, and left as it is.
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

namespace {

std::vector<std::string> linesOf(const std::string& file) {
    std::vector<std::string> lines;
    std::istringstream text(readWholeFile(file).value_or(""));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

}  // namespace

// A full disk is a write that fails, which the store gets past: it maps no file beside the record into memory, where a
// write that finds no room would end the process, and so leaves no index beside it, even when it is killed.
TEST(StoreTrouble, NoFileIsMappedIntoMemoryAndNoIndexIsLeftBesideTheRecord) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "save";
    leaveNewestInLog(file);
    ASSERT_TRUE(std::filesystem::exists(file + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(file + "-shm"));
    Store store(file);
    store.set("gold", "7");
    for (const std::string& mapped : linesOf("/proc/self/maps")) EXPECT_THAT(mapped, Not(HasSubstr(folder.path)));
    EXPECT_FALSE(std::filesystem::exists(file + "-shm"));
    EXPECT_EQ(foundIn(file), "gold=7 levelCompleted=41 music=mmmmmm");
}

// A pipe, a device, a link or a second name of a file of the player's, in the place of the record or of what SQLite
// keeps beside it, is never waited on, read or written into. The record is played where it can be read, and what stands
// in the way is said. The player's file holds a log not the record's own, which is never judged, played or set aside
// through another name. Each row is played in a process of its own, so that one that fails, waits or reads without end
// does not stop the others.
TEST(StoreTrouble, NothingButARegularFileIsWaitedOnOrWrittenInto) {
    enum class Kind { Pipe, Device, Link, SecondName };
    struct Case {
        const char* end;  // of the name beside the record
        Kind kind;
        const char* levelCompleted;  // as played
        Store::Saving saving;
        bool killed = false;  // the last launch left its newest values in the log
    };
    const Case cases[] = {
        {"", Kind::Pipe, "", Store::Saving::Off},
        {"-journal", Kind::Pipe, "40", Store::Saving::Waiting},
        {"-journal", Kind::Link, "40", Store::Saving::Waiting},
        {"-journal", Kind::SecondName, "40", Store::Saving::Waiting},
        // The log's newest values cannot be read while the journal's place is taken, and the file's are never written
        // over them.
        {"-journal", Kind::Pipe, "40", Store::Saving::Off, true},
        {"-wal", Kind::Pipe, "40", Store::Saving::Off},
        {"-wal", Kind::Device, "40", Store::Saving::Off},
        {"-wal", Kind::Link, "40", Store::Saving::Off},
        {"-wal", Kind::SecondName, "40", Store::Saving::Off},
    };
    const std::string playersLog = anotherProgramsLog();
    for (const Case& test : cases) {
        const char* kinds[] = {"a pipe", "a device", "a link", "a second name"};
        // As the terminal hears it.
        const char* reasons[] = {" is not a regular file", " is not a regular file", " is a link",
                                 " is another file's name too"};
        const std::string row = std::string("save") + test.end + " as " + kinds[static_cast<int>(test.kind)] +
                                (test.killed ? " after a kill" : "");
        SCOPED_TRACE(row);
        const TemporaryFolder folder;
        const std::string file = folder.path + "save", players = folder.path + "players", planted = file + test.end;
        const std::string said = planted + reasons[static_cast<int>(test.kind)];
        if (*test.end) test.killed ? leaveNewestInLog(file) : saveRecord(file);
        const std::string record = *test.end ? readWholeFile(file).value() : "";
        const auto log = test.killed ? readWholeFile(file + "-wal") : std::nullopt;
        folder.write("players", playersLog);
        chmod(players.c_str(), 0644);
        if (test.kind == Kind::Pipe) {
            EXPECT_EQ(mkfifo(planted.c_str(), 0444), 0);
        }
        // The system's endless device of zeros; only root may make one.
        if (test.kind == Kind::Device && mknod(planted.c_str(), S_IFCHR | 0444, makedev(1, 5)) != 0) continue;
        if (test.kind == Kind::Link) std::filesystem::create_symlink(players, planted);
        if (test.kind == Kind::SecondName) std::filesystem::create_hard_link(players, planted);
        const auto launch = [&] {
            alarm(20);  // a launch that waits fails
#ifndef __SANITIZE_ADDRESS__
            // And one that reads without end; AddressSanitizer maps more than that for its own, and has the alarm.
            const rlimit memory{1 << 30, 1 << 30};
            setrlimit(RLIMIT_AS, &memory);
#endif
            Device device;
            {
                Store store(file);
                EXPECT_EQ(store.get("levelCompleted"), test.levelCompleted);
                store.set("gold", "6");
                EXPECT_EQ(store.saving(), test.saving);
                if (*test.end) {
                    EXPECT_EQ(readWholeFile(file), record);
                    if (test.killed) {
                        EXPECT_EQ(readWholeFile(file + "-wal"), log);
                    }
                }
                // What waits is saved once the place is free, as the player is told.
                if (test.saving == Store::Saving::Waiting) {
                    std::filesystem::remove(planted);
                    store.set("life", "2");
                    EXPECT_EQ(store.saving(), Store::Saving::Kept);
                }
            }
            if (test.saving == Store::Saving::Waiting) {
                EXPECT_EQ(foundIn(file), "gold=6 levelCompleted=40 life=2 music=mmmmmm");
                EXPECT_THAT(device.warnings,
                            ElementsAre(AllOf(HasSubstr(file + ": "), HasSubstr(said)), HasSubstr("saved again")));
            } else {
                EXPECT_THAT(device.warnings, ElementsAre(AllOf(HasSubstr(file + ": "), HasSubstr(said))));
            }
            EXPECT_TRUE(readWholeFile(players) == playersLog) << "the player's file is not as it was";
            struct stat status {};
            ASSERT_EQ(stat(players.c_str(), &status), 0);
            EXPECT_EQ(status.st_mode & 0777, 0644u);
        };
        EXPECT_NO_THROW(asOrdinaryUser(folder.path, launch)) << row;
    }
}

// What is not our record is never written into: another program's database, with its log or without, is moved aside
// whole as a damaged record is, and so is a damaged record with its log; where the file alone is a good record that a
// log not its own spoils, the log goes and the record is played. What is moved aside is as it was found.
TEST(StoreTrouble, WhatIsNotTheRecordIsMovedAsideAsItWasFound) {
    struct Case {
        const char* what;
        std::function<void(const std::string& file, const TemporaryFolder& folder)> make;
        bool whole;
        const char* played;  // levelCompleted
    };
    const Case cases[] = {
        {"another program's database",
         [](const std::string& file, const TemporaryFolder&) {
             otherProgram(file, "CREATE TABLE photos (name TEXT); INSERT INTO photos VALUES ('beach')");
         },
         true, ""},
        {"another program's database",
         [](const std::string& file, const TemporaryFolder&) { leaveAnotherDatabase(file); }, true, ""},
        {"damaged",
         [](const std::string& file, const TemporaryFolder& folder) {
             leaveNewestInLog(file);
             folder.write("save", std::string(8192, 'x'));
         },
         true, ""},
        {"was damaged", [](const std::string& file, const TemporaryFolder&) { saveWithAnotherProgramsRule(file); },
         true, ""},
        {"not its own",
         [](const std::string& file, const TemporaryFolder& folder) {
             saveRecord(file);
             leaveAnotherDatabase(folder.path + "photos");
             // With the index that its program made beside it.
             for (const char* part : {"-wal", "-shm"})
                 std::filesystem::copy_file(folder.path + "photos" + part, file + part);
         },
         false, "40"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Device device;
        const TemporaryFolder folder;
        const std::string file = folder.path + "save";
        test.make(file, folder);
        const auto found = readWholeFile(file), log = readWholeFile(file + "-wal"),
                   index = readWholeFile(file + "-shm");
        {
            Store store(file);
            EXPECT_EQ(store.get("levelCompleted"), test.played);
            EXPECT_EQ(store.movedAsideTo(), test.whole ? file + ".damaged" : "");
            store.set("gold", "6");
        }
        EXPECT_THAT(device.warnings, ElementsAre(AllOf(HasSubstr(test.what), HasSubstr(file + ".damaged"))));
        if (test.whole) {
            EXPECT_EQ(readWholeFile(file + ".damaged"), found);
        }
        EXPECT_EQ(readWholeFile(file + ".damaged-wal"), log);
        EXPECT_TRUE(readWholeFile(file + ".damaged-shm") == index) << "the log's index did not go with it";
        EXPECT_FALSE(std::filesystem::exists(file + "-shm"));
        EXPECT_EQ(foundIn(file), test.whole ? "gold=6" : "gold=6 levelCompleted=40 music=mmmmmm");
    }
}

// At each open of the file in turn, in a launch that finds it damaged, the open fails once: the file is moved aside as
// it was found all the same, and what play sets is saved in the new record, though an open of that failed.
TEST(StoreTrouble, AnOpenThatFailsWhileADamagedFileIsMovedAsideLosesNothing) {
    const std::string damaged(8192, 'x');
    int64_t first = 1;
    for (bool came = true; came; ++first) {
        SCOPED_TRACE(testing::Message() << "open " << first << " failing");
        Device device;
        const TemporaryFolder folder;
        const std::string file = folder.write("save", damaged);
        writes::failSystemCalls(writes::SystemCall::Open, "/save", first, 1, EIO);
        {
            Store store(file);
            came = writes::systemCallFailed();
            writes::stopFailingSystemCalls();
            EXPECT_EQ(store.movedAsideTo(), file + ".damaged");
            store.set("gold", "6");
            EXPECT_EQ(store.saving(), Store::Saving::Kept);
        }
        EXPECT_TRUE(readWholeFile(file + ".damaged") == damaged) << "the file put aside is not the one found";
        EXPECT_EQ(foundIn(file), "gold=6");
    }
    EXPECT_GT(first, kLaunchTries + 1) << "the launch opens the file too seldom for each open to fail";
}

// A file found damaged when its connection, closed after a failure, is opened again at the next write, is left as it
// was found, with its log: a connection that failed never folds the log into the file.
TEST(StoreTrouble, AFileFoundDamagedInPlayIsLeftWithItsLog) {
    Device device;
    CountedStore counted;
    Store& store = counted.store;
    const std::string& file = counted.file;
    store.set("music", std::string(3000, 'm'));
    store.keep();
    // The log holds the last change, which is not the whole file.
    store.set("gold", "0");
    counted.failWriting("gold", "1");
    ASSERT_EQ(store.saving(), Store::Saving::Waiting);
    counted.folder.write("save", std::string(8192, 'x'));
    const auto log = readWholeFile(file + "-wal");
    ASSERT_THAT(log, testing::Optional(Not(IsEmpty())));
    store.set("gold", "2");
    EXPECT_EQ(store.saving(), Store::Saving::Waiting);
    EXPECT_EQ(readWholeFile(file), std::string(8192, 'x'));
    EXPECT_EQ(readWholeFile(file + "-wal"), log);
}

// A file that can no longer be written through the descriptor that the store holds, as one that another program
// replaced on a network disk, is opened anew at the next write, and what waited reaches it.
TEST(StoreTrouble, AFileThatCanNoLongerBeWrittenAsItWasOpenedIsOpenedAnew) {
    Device device;
    CountedStore counted;
    Store& store = counted.store;
    const std::string& file = counted.file;
    store.set("gold", "1");
    writes::makeOpenFilesStale();
    store.set("gold", "2");
    EXPECT_EQ(store.saving(), Store::Saving::Waiting);
    store.set("life", "3");
    EXPECT_EQ(store.saving(), Store::Saving::Kept);
    EXPECT_EQ(foundIn(file), "gold=2 life=3");
    EXPECT_THAT(device.warnings, ElementsAre("Progress cannot be saved in " + file + ": disk I/O error",
                                             "Progress is saved again in " + file));
}

// A disk so full that even the folded log leaves no room for the change: the change waits, once, and goes with the
// next one once there is room.
TEST(StoreTrouble, ADiskThatStaysFullAfterTheLogIsFoldedLetsTheChangeWait) {
    EXPECT_FALSE(writes::endedByKill([] {
        alarm(20);  // a store that folds and tries again for ever fails
        Device device;
        const TemporaryFolder folder;
        const std::string file = folder.path + "save";
        writes::count();
        Store store(file);
        store.set("gold", "1");
        store.keep();
        writes::limitRoom(static_cast<int64_t>(std::filesystem::file_size(file)) + 1024);
        store.set("music", std::string(20000, 'M'));
        EXPECT_EQ(store.saving(), Store::Saving::Waiting);
        writes::limitRoom(0);
        store.set("life", "2");
        EXPECT_EQ(store.saving(), Store::Saving::Kept);
        EXPECT_EQ(foundIn(file), "gold=1 life=2 music=MMMMMM");
    }));
}
