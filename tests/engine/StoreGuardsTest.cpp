// What the store does where the record is reached through a link, lies in a folder that the player may not write, or
// has beside it what SQLite did not leave there.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <vector>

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

namespace fs = std::filesystem;

namespace {

// A game well on its way.
void saveGame(const std::string& file) { play(file, {{"gold", "37"}, {"levelCompleted", "555"}}); }

// The working folder, for a while.
class WorkingIn {
public:
    explicit WorkingIn(const std::string& folder) : before(fs::current_path()) { fs::current_path(folder); }
    WorkingIn(const WorkingIn&) = delete;
    ~WorkingIn() { fs::current_path(before); }

private:
    const fs::path before;
};

}  // namespace

// The record may be reached through a link, as into a folder that another program keeps in step, and a link may name
// its file from the link's own folder. What is wrong there is mended where the link leads, and the link stays: a log
// not its own beside the file that the link names goes aside and the record is played, a damaged file goes aside and
// a new one is made there.
TEST(StoreGuards, ThroughALinkTheRecordIsMendedAndKeptWhereTheLinkLeads) {
    struct Case {
        const char* what;
        const char* link;  // to the file in synced/, from data/
        bool damaged;      // or a log not its own lies beside the file
    };
    const Case cases[] = {
        {"a log not its own, through a link", "", false},
        {"a log not its own, through a relative link", "../synced/progress.sqlite", false},
        {"a damaged file, through a link", "", true},
        {"a damaged file, through a relative link", "../synced/progress.sqlite", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Device device;
        const TemporaryFolder folder, elsewhere;
        const std::string top = fs::canonical(folder.path).string() + "/";
        const std::string target = top + "synced/progress.sqlite", link = top + "data/progress.sqlite";
        fs::create_directories(top + "synced");
        fs::create_directories(top + "data");
        fs::create_symlink(*test.link ? fs::path(test.link) : fs::path(target), link);
        saveGame(target);
        const std::string damaged = std::string(8192, 'x'), log = anotherProgramsLog();
        test.damaged ? (void)folder.write("synced/progress.sqlite", damaged)
                     : (void)folder.write("synced/progress.sqlite-wal", log);
        // From a working folder where the link's name leads nowhere.
        const WorkingIn working(elsewhere.path);
        {
            Store store(link);
            EXPECT_EQ(store.get("levelCompleted"), test.damaged ? "" : "555");
            EXPECT_EQ(store.movedAsideTo(), test.damaged ? target + ".damaged" : "");
            store.set("gold", "38");
            EXPECT_EQ(store.saving(), Store::Saving::Kept);
        }
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(foundIn(target), test.damaged ? "gold=38" : "gold=38 levelCompleted=555");
        if (test.damaged) {
            EXPECT_TRUE(readWholeFile(target + ".damaged") == damaged) << "the file put aside is not the one found";
            EXPECT_THAT(device.warnings, ElementsAre(AllOf(HasSubstr("was damaged"), HasSubstr(target + ".damaged;"))));
        } else {
            EXPECT_TRUE(readWholeFile(target + ".damaged-wal") == log) << "the log put aside is not the one found";
            EXPECT_THAT(device.warnings,
                        ElementsAre(AllOf(HasSubstr("not its own"), HasSubstr(target + ".damaged-wal"))));
        }
        EXPECT_FALSE(fs::exists(top + "data/progress.sqlite.damaged"));
    }
}

// A link in a folder that the player may not write, to a file in one that may be written: a fault that lasts through
// every try of the launch only makes the values wait, and they are saved where the link leads once it has passed.
TEST(StoreGuards, ALinkInAFolderThatCannotBeWrittenSavesWhereItLeads) {
    for (const char* name : {"", "../synced/progress.sqlite"}) {
        SCOPED_TRACE(*name ? name : "absolute");
        const TemporaryFolder folder;
        const std::string top = fs::canonical(folder.path).string() + "/";
        const std::string target = top + "synced/progress.sqlite", link = top + "data/progress.sqlite";
        fs::create_directories(top + "data");
        fs::create_directories(top + "synced");
        saveGame(target);
        fs::create_symlink(*name ? fs::path(name) : fs::path(target), link);
        const auto launch = [&] {
            Device device;
            fs::permissions(top + "data", fs::perms::owner_read | fs::perms::owner_exec);
            writes::failSystemCalls(writes::SystemCall::Open, "-wal", 1, 1000, EIO);
            Store store(link);
            EXPECT_TRUE(writes::systemCallFailed());
            writes::stopFailingSystemCalls();
            EXPECT_EQ(store.get("levelCompleted"), "555");
            EXPECT_EQ(store.saving(), Store::Saving::Waiting);
            store.set("gold", "38");
            EXPECT_EQ(store.saving(), Store::Saving::Kept);
            EXPECT_EQ(foundIn(target), "gold=38 levelCompleted=555");
            EXPECT_THAT(device.warnings,
                        ElementsAre(HasSubstr("cannot be saved in " + link), HasSubstr("saved again")));
        };
        EXPECT_NO_THROW(asOrdinaryUser(folder.path, launch));
    }
}

// A file that may not be written is tried once at the launch, and said to be so; one that SQLite opened for reading
// only because its open failed for a moment is tried again, and costs nothing.
TEST(StoreGuards, AFileOpenedForReadingOnlyIsTriedAgainOnlyIfItMayBeWritten) {
    for (const bool mayBeWritten : {false, true}) {
        SCOPED_TRACE(mayBeWritten ? "an open that fails once" : "a file that may not be written");
        const TemporaryFolder folder;
        const std::string file = folder.path + "save";
        saveGame(file);
        const auto launch = [&] {
            Device device;
            if (!mayBeWritten) fs::permissions(file, fs::perms::owner_read);
            // Counts the opens of the file, of which the first fails where the file may be written.
            writes::failSystemCalls(writes::SystemCall::Open, "/save", 1, mayBeWritten ? 1 : 0, EIO);
            {
                Store store(file);
                // A try opens the file twice to hold it and twice to read it, each for writing and then for reading
                // only, and the read for play once more; five tries would open it twenty times.
                EXPECT_LE(writes::systemCallsSince(), 5);
                writes::stopFailingSystemCalls();
                EXPECT_EQ(store.get("levelCompleted"), "555");
                EXPECT_EQ(store.saving(), mayBeWritten ? Store::Saving::Kept : Store::Saving::Off);
                store.set("gold", "38");
            }
            if (mayBeWritten) {
                EXPECT_THAT(device.warnings, IsEmpty());
                EXPECT_EQ(foundIn(file), "gold=38 levelCompleted=555");
            } else {
                EXPECT_THAT(device.warnings, ElementsAre("Progress will not be saved in " + file +
                                                         ": attempt to write a readonly database"));
                EXPECT_EQ(foundIn(file), "gold=37 levelCompleted=555");
            }
        };
        EXPECT_NO_THROW(asOrdinaryUser(folder.path, launch));
    }
}

// What is moved aside goes under a name that nothing holds yet, whether a file, a log or a link of the player's, and
// takes along what lies beside it: another program's journal goes with its database.
TEST(StoreGuards, WhatIsMovedAsideTakesAFreeNameAndWhatLiesBesideIt) {
    struct Case {
        const char* what;
        bool anotherProgramsDatabase;  // with its journal, or else a damaged file
        const char* link;              // of the player's, that leads nowhere, after the file's name
        const char* aside;             // the name that the file goes under, after the file's
    };
    const Case cases[] = {
        {"another program's database with its journal", true, nullptr, ".damaged"},
        {"a link where the file would go", false, ".damaged", ".damaged-2"},
        {"a link where its log would go", false, ".damaged-wal", ".damaged-2"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Device device;
        const TemporaryFolder folder;
        const std::string file = folder.path + "save";
        if (test.anotherProgramsDatabase) {
            otherProgram(file,
                         "PRAGMA journal_mode = PERSIST; CREATE TABLE photos (name TEXT);"
                         "INSERT INTO photos VALUES ('beach')");
            ASSERT_TRUE(fs::exists(file + "-journal"));
        } else {
            folder.write("save", std::string(8192, 'x'));
        }
        if (test.link) fs::create_symlink(folder.path + "gone", file + test.link);
        const auto found = readWholeFile(file), journal = readWholeFile(file + "-journal");
        {
            Store store(file);
            EXPECT_EQ(store.movedAsideTo(), file + test.aside);
            store.set("gold", "6");
        }
        EXPECT_TRUE(readWholeFile(file + test.aside) == found) << "the file put aside is not the one found";
        EXPECT_TRUE(readWholeFile(file + test.aside + "-journal") == journal) << "the journal did not go with the file";
        EXPECT_FALSE(fs::exists(file + "-journal"));
        std::error_code error;
        if (test.link) {
            EXPECT_EQ(fs::read_symlink(file + test.link, error), folder.path + "gone");
        }
        EXPECT_EQ(foundIn(file), "gold=6");
        EXPECT_THAT(device.warnings, ElementsAre(HasSubstr(file + test.aside + ";")));
    }
}

// A log not its own is moved aside each time one is found, and the next one never goes over the last.
TEST(StoreGuards, EachLogNotItsOwnIsKept) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "save";
    saveGame(file);
    std::vector<std::string> logs;
    for (int launch = 1; launch <= 2; ++launch) {
        logs.push_back(anotherProgramsLog());
        folder.write("save-wal", logs.back());
        Store store(file);
        EXPECT_EQ(store.get("levelCompleted"), "555");
        store.set("gold", std::to_string(37 + launch));
    }
    ASSERT_NE(logs[0], logs[1]);
    EXPECT_TRUE(readWholeFile(file + ".damaged-wal") == logs[0]) << "the first log is not kept as it was found";
    EXPECT_TRUE(readWholeFile(file + ".damaged-2-wal") == logs[1]) << "the second log is not kept as it was found";
    EXPECT_EQ(foundIn(file), "gold=39 levelCompleted=555");
    EXPECT_THAT(device.warnings, ElementsAre(HasSubstr(file + ".damaged-wal"), HasSubstr(file + ".damaged-2-wal")));
}

// A launch says only what it met itself: not what the opens of an earlier one turned away. The link in the log's place
// leads to a log not the record's own, which is never read through it.
TEST(StoreGuards, ALaunchSaysWhatItMetItself) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "save";
    saveGame(file);
    folder.write("players", anotherProgramsLog());
    fs::create_symlink(folder.path + "players", file + "-wal");
    Store(file).set("gold", "38");
    Store("/dev/null/save").set("gold", "38");
    EXPECT_THAT(device.warnings,
                ElementsAre(HasSubstr(file + "-wal is a link"),
                            "Progress cannot be saved in /dev/null/save: its folder cannot be written"));
}

// Beside the record and its log, SQLite opens the folder, to sync it once it has made the log there so that a power cut
// cannot lose the log's name, and reads its random seed; and it waits on the files that it keeps open, as it means to.
TEST(StoreGuards, WhatSQLiteOpensBesideTheRecordIsOpenedAsItAsks) {
    EXPECT_FALSE(writes::endedByKill([] {
        Device device;
        const TemporaryFolder folder;
        const std::string file = folder.path + "save";
        // A new process seeds SQLite anew.
        writes::watchFoldersAndSeed();
        Store store(file);
        store.set("gold", "1");
        store.keep();
        EXPECT_GE(writes::foldersOpened(), 1);
        EXPECT_GT(writes::seedBytesRead(), 0);
        int kept = 0;
        for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            if (!fs::read_symlink(entry, error).string().starts_with(folder.path)) continue;
            ++kept;
            const int descriptor = std::stoi(entry.path().filename());
            EXPECT_EQ(fcntl(descriptor, F_GETFL) & O_NONBLOCK, 0) << fs::read_symlink(entry, error);
        }
        EXPECT_GE(kept, 2);  // the record and its log
        EXPECT_THAT(device.warnings, IsEmpty());
    }));
}
