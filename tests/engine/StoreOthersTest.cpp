// What others leave in the store's place: a log that another launch or another record wrote, another game that holds
// the same record, a log that another user left, and another program's database.

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>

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

namespace {

namespace fs = std::filesystem;

const std::string kMusic(3000, 'm'), kOtherMusic(3000, 'M');
// A launch opens the record once, to hold it, before it finds a log not its own: a log is judged from one whole read.
constexpr int kOpensToJudge = 1;

// Another program that takes the record each time the launch's hold lets go of it, before SQLite's connection reads
// it, and keeps it. From its making to its end, every lock that a connection takes on a record is refused as busy; the
// hold, which unlike a connection opens the file without making one where none is, takes its locks as ever.
class TakesTheRecordAfterEachHold {
public:
    TakesTheRecordAfterEachHold() {
        beneath = sqlite3_vfs_find(nullptr);
        layer = *beneath;
        layer.zName = "takesTheRecordAfterEachHold";
        layer.xOpen = open;
        sqlite3_vfs_register(&layer, 1);
    }
    TakesTheRecordAfterEachHold(const TakesTheRecordAfterEachHold&) = delete;
    TakesTheRecordAfterEachHold& operator=(const TakesTheRecordAfterEachHold&) = delete;
    ~TakesTheRecordAfterEachHold() { sqlite3_vfs_unregister(&layer); }

private:
    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        const int result = beneath->xOpen(beneath, name, file, flags, outFlags);
        const int connection = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_CREATE;
        if (result == SQLITE_OK && file->pMethods && (flags & connection) == connection) {
            refused = *file->pMethods;
            refused.xLock = [](sqlite3_file*, int) { return SQLITE_BUSY; };
            file->pMethods = &refused;
        }
        return result;
    }

    static inline sqlite3_vfs* beneath = nullptr;
    static inline sqlite3_io_methods refused{};
    sqlite3_vfs layer{};
};

}  // namespace

// A log is played only over the file that it was written beside, and never over one that it is older than: one that
// was not is moved aside as it was found, the terminal hears of it, and the file is played and saved. The record's
// values lie on more than one page, so a log that holds only some of them would make a record that no play made.
TEST(StoreOthers, ALogIsPlayedOnlyOverTheFileThatItWasWrittenBeside) {
    expectEachFileItselfPlayed({
        {"its own, left by a kill",
         [](const TemporaryFolder&, const std::string& file) {
             play(file, {{"gold", "37"}, {"levelCompleted", "5"}, {"music", kMusic}});
             play(file, {{"gold", "99"}, {"levelCompleted", "9"}}, true);
         },
         "gold=99 levelCompleted=9 music=mmmmmm", false},
        {"its own from a kill, put back after a later launch ended well",
         [](const TemporaryFolder& folder, const std::string& file) {
             play(file, {{"gold", "37"}, {"levelCompleted", "5"}, {"music", kMusic}});
             play(file, {{"gold", "50"}, {"levelCompleted", "4"}}, true);
             fs::copy_file(file + "-wal", folder.path + "copied-wal");
             play(file, {{"gold", "99"}, {"levelCompleted", "9"}});
             ASSERT_FALSE(fs::exists(file + "-wal"));
             fs::copy_file(folder.path + "copied-wal", file + "-wal");
         },
         "gold=99 levelCompleted=9 music=mmmmmm", true},
        {"another record's, left by a kill",
         [](const TemporaryFolder& folder, const std::string& file) {
             play(file, {{"gold", "777"}, {"levelCompleted", "30"}, {"music", kMusic}});
             const std::string other = folder.path + "other";
             leaveAnotherRecordsLog(file, other, {{"gold", "10"}, {"levelCompleted", "1"}, {"music", kOtherMusic}},
                                    {{"gold", "15"}, {"levelCompleted", "2"}});
         },
         "gold=777 levelCompleted=30 music=mmmmmm", true},
        {"newer than the file, which was put back from a copy",
         [](const TemporaryFolder& folder, const std::string& file) {
             play(file, {{"gold", "10"}, {"levelCompleted", "1"}, {"music", kMusic}});
             fs::copy_file(file, folder.path + "copy");
             play(file, {{"music", kOtherMusic}});
             play(file, {{"gold", "30"}, {"levelCompleted", "3"}}, true);
             fs::copy_file(folder.path + "copy", file, fs::copy_options::overwrite_existing);
         },
         "gold=10 levelCompleted=1 music=mmmmmm", true},
        {"of a record saved before records had an identity",
         [](const TemporaryFolder&, const std::string& file) {
             otherProgram(file,
                          "PRAGMA journal_mode = WAL; CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT "
                          "NULL) WITHOUT ROWID; INSERT INTO settings VALUES ('gold', '5'), ('levelCompleted', '40')");
             otherProgram(file, "INSERT OR REPLACE INTO settings VALUES ('gold', '6')", true);
         },
         "gold=6 levelCompleted=40", false},
    });
}

// Each launch carries the record's identity on, and counts each of its changes, a change of several values once; a
// record saved before records had one takes one at its first change, so that a log of it is told from another's from
// then on.
TEST(StoreOthers, ARecordKeepsOneIdentityAndCountsItsChanges) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "save";
    otherProgram(file,
                 "PRAGMA journal_mode = WAL; CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) "
                 "WITHOUT ROWID; INSERT INTO settings VALUES ('gold', '5')");
    EXPECT_EQ(marksIn(file), std::pair(0u, 0u));
    play(file, {{"gold", "6"}, {"life", "2"}});
    const auto [identity, changes] = marksIn(file);
    EXPECT_NE(identity, 0u);
    EXPECT_EQ(changes, 1u);
    play(file, {{"gold", "7"}});
    {
        Store store(file);
        store.set("gold", "8");
        store.set("life", "3");
        store.begin();
        store.set("gold", "9");
        store.set("rateStar1", "3");
        store.end();
    }
    EXPECT_EQ(marksIn(file), std::pair(identity, 5u));
    EXPECT_EQ(foundIn(file), "gold=9 life=3 rateStar1=3");
}

// A run whose write failed, so that it opens the file again at its next write, finds there a copy of the same record
// that another launch has moved two changes past what this run read, as a program that keeps the folder in step with
// another device may put it: those changes were never read here, so the copy is never written over.
TEST(StoreOthers, ARecordThatAnotherLaunchMovedOnIsNeverWrittenOver) {
    Device device;
    const TemporaryFolder folder, elsewhere;
    const std::string file = folder.path + "save", other = elsewhere.path + "save";
    play(file, {{"gold", "3"}, {"levelCompleted", "30"}});
    const auto [identity, changes] = marksIn(file);
    writes::count();
    Store store(file);
    copyRecord(file, other);
    play(other, {{"gold", "50"}});
    play(other, {{"gold", "100"}});
    ASSERT_EQ(marksIn(other), std::pair(identity, changes + 2));
    writes::failAt(writes::diskCalls() + 1, writes::Fault::IoError);
    store.set("gold", "4");
    ASSERT_EQ(store.saving(), Store::Saving::Waiting);
    fs::copy_file(other, file, fs::copy_options::overwrite_existing);
    store.set("life", "2");
    EXPECT_EQ(store.saving(), Store::Saving::Off);
    EXPECT_EQ(store.unsavedBecause(), Store::Unsaved::Appeared);
    EXPECT_EQ(foundIn(file), "gold=100 levelCompleted=30");
    EXPECT_THAT(device.warnings,
                ElementsAre(HasSubstr("cannot be saved in " + file),
                            AllOf(HasSubstr("will not be saved in " + file), HasSubstr("appeared there"))));
}

// Two data folders whose records link to one file, as two accounts on one file that another program keeps in step: the
// second game finds the record held by the first past its wait, plays it as it stands, and writes nothing into it in
// that run, not even once the first has ended; none of its saves waits on the first.
TEST(StoreOthers, ARecordThatAnotherGameHoldsIsNeverWrittenByASecond) {
    Device device;
    const TemporaryFolder shared, first, second;
    const std::string record = shared.path + "progress.sqlite";
    play(record, {{"gold", "500"}, {"levelCompleted", "7"}});
    fs::create_symlink(record, first.path + "progress.sqlite");
    // The second link is relative, and so resolved from its own folder.
    fs::create_symlink(fs::relative(record, second.path), second.path + "progress.sqlite");
    writes::count();
    auto one = std::make_unique<Store>(first.path + "progress.sqlite");
    Store two(second.path + "progress.sqlite");
    EXPECT_EQ(two.get("gold"), "500");
    EXPECT_EQ(two.saving(), Store::Saving::Off);
    EXPECT_EQ(two.unsavedBecause(), Store::Unsaved::Held);
    one->set("levelCompleted", "11");
    const int64_t calls = writes::diskCalls();
    two.set("gold", "0");
    EXPECT_EQ(writes::diskCalls(), calls);
    one.reset();
    const int64_t afterTheFirst = writes::diskCalls();
    EXPECT_GT(afterTheFirst, calls) << "the first game kept the record as it ended";
    two.begin();
    two.set("levelCompleted", "8");
    two.set("life", "1");
    two.end();
    two.keep();
    EXPECT_EQ(writes::diskCalls(), afterTheFirst) << "the second game wrote or waited to write";
    EXPECT_EQ(two.saving(), Store::Saving::Off);
    EXPECT_EQ(foundIn(record), "gold=500 levelCompleted=11");
    EXPECT_THAT(device.warnings,
                ElementsAre("Progress will not be saved in " + second.path + "progress.sqlite: database is locked"));
}

// Another program that takes the record just after the launch's hold lets go of it, each time, and keeps it, is as
// much another program that holds it as one that the hold waited for: the record is played as it stands, and nothing
// is written into it in that run, not even once the program has let go.
TEST(StoreOthers, AProgramThatTakesTheRecordAfterTheHoldHoldsItForTheRun) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "save";
    play(file, {{"gold", "500"}, {"levelCompleted", "7"}});
    const std::string bytes = readWholeFile(file).value();
    auto program = std::make_unique<TakesTheRecordAfterEachHold>();
    Store store(file);
    EXPECT_EQ(playedBy(store), "gold=500 levelCompleted=7");
    EXPECT_EQ(store.saving(), Store::Saving::Off);
    EXPECT_EQ(store.unsavedBecause(), Store::Unsaved::Held);
    program.reset();
    store.set("gold", "0");
    store.keep();
    EXPECT_EQ(store.saving(), Store::Saving::Off);
    EXPECT_TRUE(readWholeFile(file) == bytes) << "the file was written";
    EXPECT_EQ(readWholeFile(file + "-wal"), std::nullopt);
    EXPECT_THAT(device.warnings, ElementsAre("Progress will not be saved in " + file + ": database is locked"));
}

// Another program's database is never written into, though SQLite would play its rollback journal into it at the first
// read, even where its table is the record's own or the read of its header fails, though it has a table of the
// record's name, or though a log of the game's lies beside it. It is moved aside whole, as it was found. A table that
// the player added to the record leaves it the game's.
TEST(StoreOthers, AnotherProgramsDatabaseIsNeverWrittenInto) {
    struct Case {
        const char* what;
        std::function<void(const TemporaryFolder& folder, const std::string& file)> make;
        bool ours;
    };
    const std::string photos =
        "CREATE TABLE photos (name TEXT, data BLOB); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
        "WHERE i < 100) INSERT INTO photos SELECT 'photo' || i, randomblob(4000) FROM n";
    const Case cases[] = {
        {"with a rollback journal left by a kill",
         [&](const TemporaryFolder&, const std::string& file) {
             otherProgram(file, "PRAGMA journal_mode = DELETE; " + photos);
             // A small cache spills the change into the file before it ends.
             otherProgram(file, "PRAGMA cache_size = 2; BEGIN; UPDATE photos SET data = randomblob(4000)", true);
             ASSERT_GT(fs::file_size(file + "-journal"), 0u);
         },
         false},
        {"with the record's own table and a rollback journal left by a kill",
         [&](const TemporaryFolder&, const std::string& file) {
             otherProgram(file,
                          "PRAGMA journal_mode = DELETE; CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT "
                          "NULL) WITHOUT ROWID; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i "
                          "< 100) INSERT INTO settings SELECT 'photo' || i, hex(randomblob(2000)) FROM n");
             otherProgram(file, "PRAGMA cache_size = 2; BEGIN; UPDATE settings SET value = hex(randomblob(2000))",
                          true);
             ASSERT_GT(fs::file_size(file + "-journal"), 0u);
         },
         false},
        {"with a table named as the record's",
         [&](const TemporaryFolder&, const std::string& file) {
             otherProgram(file,
                          "CREATE TABLE settings (key, value); INSERT INTO settings VALUES ('gold', '5'); " + photos);
         },
         false},
        {"with a log of the game's beside it",
         [&](const TemporaryFolder& folder, const std::string& file) {
             otherProgram(file, photos);
             // A new record's, whose first change is in it.
             play(folder.path + "record", {{"gold", "6"}}, true);
             fs::copy_file(folder.path + "record-wal", file + "-wal");
         },
         false},
        {"the game's, with a table that the player added",
         [&](const TemporaryFolder&, const std::string& file) {
             play(file, {{"gold", "5"}});
             otherProgram(file, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('level 30 is hard')");
         },
         true},
    };
    // Each also with the first read of the launch failing, which is that of the header that tells of the journal.
    for (const Case& test : cases) {
        for (const bool headerReadFails : {false, true}) {
            SCOPED_TRACE(std::string(test.what) + (headerReadFails ? ", its header's read failing once" : ""));
            Device device;
            const TemporaryFolder folder;
            const std::string file = folder.path + "save";
            test.make(folder, file);
            const auto found = readWholeFile(file), journal = readWholeFile(file + "-journal"),
                       log = readWholeFile(file + "-wal");
            writes::failSystemCalls(writes::SystemCall::Read, "/save", 1, headerReadFails ? 1 : 0, EIO);
            {
                Store store(file);
                EXPECT_EQ(writes::systemCallFailed(), headerReadFails);
                writes::stopFailingSystemCalls();
                EXPECT_EQ(store.get("gold"), test.ours ? "5" : "");
                store.set("life", "3");
                EXPECT_EQ(store.saving(), Store::Saving::Kept);
            }
            if (test.ours) {
                EXPECT_EQ(foundIn(file), "gold=5 life=3");
                EXPECT_THAT(device.warnings, IsEmpty());
                continue;
            }
            EXPECT_EQ(foundIn(file), "life=3");
            EXPECT_TRUE(readWholeFile(file + ".damaged") == found) << "the database put aside is not the one found";
            EXPECT_TRUE(readWholeFile(file + ".damaged-journal") == journal) << "its journal is not the one found";
            EXPECT_TRUE(readWholeFile(file + ".damaged-wal") == log) << "its log is not the one found";
            EXPECT_THAT(device.warnings,
                        ElementsAre(AllOf(HasSubstr("another program's database"), HasSubstr(file + ".damaged;"))));
        }
    }
}

// What a launch may not write, and what it may not play, are left as they are, and the launch says at once that
// nothing will be saved in this run, and why: a log that a killed game, run by another user, left for this one to read
// but not write, in a folder that it may write, whose values are played; and a log not the file's own in a folder that
// cannot be written, so that the log cannot be moved aside, where the file is played as it stands.
TEST(StoreOthers, WhatALaunchMayNotWriteIsLeftAndTheLaunchSaysThatNothingIsSaved) {
    struct Case {
        const char* what;
        std::function<void(const std::string& file)> make;
        std::function<void(const std::string& file)> takeRights;  // run as the ordinary user
        const char* played;
        Store::Unsaved why;
        const char* said;
    };
    const Case cases[] = {
        {"a log that may not be written",
         [](const std::string& file) {
             play(file, {{"gold", "5"}, {"levelCompleted", "40"}});
             play(file, {{"gold", "99"}, {"levelCompleted", "41"}}, true);
         },
         [](const std::string& file) { fs::permissions(file + "-wal", fs::perms::owner_read); },
         "gold=99 levelCompleted=41", Store::Unsaved::File, "-wal may not be written"},
        {"a log not its own in a folder that may not be written",
         [](const std::string& file) {
             const std::string other = file + "-other";
             play(file, {{"gold", "777"}, {"levelCompleted", "30"}});
             leaveAnotherRecordsLog(file, other, {{"gold", "10"}, {"levelCompleted", "1"}},
                                    {{"bestScore", "5"}, {"gold", "15"}, {"levelCompleted", "2"}});
         },
         [](const std::string& file) {
             fs::permissions(fs::path(file).parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
         },
         "gold=777 levelCompleted=30", Store::Unsaved::Folder, "its folder cannot be written"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const TemporaryFolder folder;
        const std::string file = folder.path + "save";
        test.make(file);
        const std::string bytes = readWholeFile(file).value(), log = readWholeFile(file + "-wal").value();
        asOrdinaryUser(folder.path, [&] {
            test.takeRights(file);
            Device device;
            {
                Store store(file);
                EXPECT_EQ(playedBy(store), test.played);
                EXPECT_EQ(store.saving(), Store::Saving::Off);
                EXPECT_EQ(store.unsavedBecause(), test.why);
                store.set("gold", "100");
                store.keep();
                EXPECT_EQ(store.saving(), Store::Saving::Off);
            }
            EXPECT_EQ(readWholeFile(file), bytes);
            EXPECT_EQ(readWholeFile(file + "-wal"), log);
            EXPECT_THAT(device.warnings,
                        ElementsAre(AllOf(HasSubstr("will not be saved in " + file + ": "), HasSubstr(test.said))));
            fs::permissions(folder.path, fs::perms::owner_all);
        });
    }
}

// A read that fails while the file alone is read to set a log not its own aside costs nothing either: the record is
// never moved aside for it, whichever read fails, once or a few times in a row.
TEST(StoreOthers, AReadThatFailsBesideALogNotItsOwnNeverMovesTheRecordAside) {
    eachReadFailingInTurn("/save", [](const std::function<void()>& fail) {
        Device device;
        const TemporaryFolder folder;
        const std::string file = folder.path + "save", other = folder.path + "other";
        play(file, {{"gold", "777"}, {"levelCompleted", "30"}});
        leaveAnotherRecordsLog(file, other, {}, {{"gold", "15"}});
        fail();
        bool came = false;
        {
            Store store(file);
            came = writes::systemCallFailed();
            writes::stopFailingSystemCalls();
            EXPECT_EQ(store.movedAsideTo(), "");
            EXPECT_EQ(playedBy(store), "gold=777 levelCompleted=30");
        }
        EXPECT_EQ(readWholeFile(file + ".damaged"), std::nullopt);
        EXPECT_THAT(foundIn(file), HasSubstr("gold=777 levelCompleted=30"));
        return came;
    });
    // Nor for a file that can no longer be opened at all once the launch has found the log not its own.
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "save", other = folder.path + "other";
    play(file, {{"gold", "777"}});
    leaveAnotherRecordsLog(file, other, {}, {{"gold", "15"}});
    writes::failSystemCalls(writes::SystemCall::Open, "/save", kOpensToJudge + 1, 1000, EMFILE);
    {
        const Store store(file);
        EXPECT_TRUE(writes::systemCallFailed());
        writes::stopFailingSystemCalls();
        EXPECT_EQ(store.movedAsideTo(), "");
        // Neither the file nor the log not its own could be read.
        EXPECT_EQ(playedBy(store), "");
        EXPECT_EQ(store.saving(), Store::Saving::Off);
    }
    EXPECT_EQ(readWholeFile(file + ".damaged"), std::nullopt);
    EXPECT_EQ(foundIn(file), "gold=777");
}
