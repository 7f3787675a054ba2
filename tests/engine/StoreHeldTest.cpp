// What the store writes only once it holds the file: a record that appears after the launch, another program that holds
// the record for a moment, a log of any size beside it, and a file system that refuses every lock.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "engine/data/Files.h"
#include "engine/data/Store.h"
#include "tests/engine/FromOutside.h"
#include "tests/support/Device.h"
#include "tests/support/Writes.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

constexpr int kTries = 5;  // of a launch
const Values kRecord = {{"gold", "1000"}, {"levelCompleted", "42"}, {"rateStar9", "3"}};
constexpr const char* kPlayed = "gold=1000 levelCompleted=42 rateStar9=3";

// A record as a build saved it before records carried an identity and a count of their changes.
void saveAsAnEarlierBuild(const std::string& file, const Values& values) {
    std::string statements =
        "PRAGMA journal_mode = WAL; CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;";
    for (const auto& [key, value] : values)
        statements += "INSERT INTO settings VALUES ('" + key + "', '" + value + "');";
    otherProgram(file, statements);
}

enum class Appears { Record, EarlierRecord, Nothing };

std::string inTheDataFolder(const TemporaryFolder&, const std::string& file) { return file; }

}  // namespace

// Where the launch finds nothing to read, as on a drive mounted late, the game starts afresh and its values wait. A
// record that appears there afterwards is never written over by that run: saving turns off and says why, and the next
// launch plays the record. A folder that appears empty is saved into, as one that could not be made at the launch.
TEST(StoreHeld, ARecordThatAppearsAfterTheLaunchIsNeverWrittenOver) {
    struct Case {
        const char* what;
        // Makes the place of the record, where nothing is yet, and returns where the record will appear.
        std::function<std::string(const TemporaryFolder& folder, const std::string& file)> before;
        Appears appears;
    };
    const Case cases[] = {
        {"through a link to a folder that is made later",
         [](const TemporaryFolder& folder, const std::string& file) {
             fs::create_symlink(folder.path + "drive", fs::path(file).parent_path());
             return folder.path + "drive/progress.sqlite";
         },
         Appears::Record},
        {"through a link to a file on a drive that is mounted later",
         [](const TemporaryFolder& folder, const std::string& file) {
             fs::create_directory(fs::path(file).parent_path());
             fs::create_symlink(folder.path + "drive/progress.sqlite", file);
             return folder.path + "drive/progress.sqlite";
         },
         Appears::Record},
        {"in a data folder that is made later", inTheDataFolder, Appears::Record},
        {"in a data folder that is made later, saved by an earlier build", inTheDataFolder, Appears::EarlierRecord},
        {"in a data folder that is made later and empty", inTheDataFolder, Appears::Nothing},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Device device;
        const TemporaryFolder folder;
        const std::string file = folder.path + "data/progress.sqlite";
        const std::string appears = test.before(folder, file);
        Store store(file);
        EXPECT_EQ(store.saving(), Store::Saving::Waiting);
        store.set("gold", "6");
        fs::create_directories(fs::path(appears).parent_path());
        if (test.appears == Appears::Record) play(appears, kRecord);
        if (test.appears == Appears::EarlierRecord) saveAsAnEarlierBuild(appears, kRecord);
        const std::string bytes = readWholeFile(appears).value_or("");
        store.set("levelCompleted", "1");
        store.keep();
        if (test.appears == Appears::Nothing) {
            EXPECT_EQ(store.saving(), Store::Saving::Kept);
            EXPECT_EQ(foundIn(file), "gold=6 levelCompleted=1");
            continue;
        }
        EXPECT_EQ(store.saving(), Store::Saving::Off);
        EXPECT_EQ(store.unsavedBecause(), Store::Unsaved::Appeared);
        EXPECT_EQ(playedBy(store), "gold=6 levelCompleted=1") << "nothing of the record is mixed into play";
        store.set("gold", "7");
        EXPECT_TRUE(readWholeFile(appears) == bytes) << "the record was written";
        EXPECT_EQ(readWholeFile(appears + "-wal").value_or(""), "") << "the record's log was written";
        EXPECT_THAT(std::exchange(device.warnings, {}),
                    ElementsAre(HasSubstr("cannot be saved in " + file),
                                AllOf(HasSubstr("will not be saved in " + file), HasSubstr("appeared there"))));
        EXPECT_EQ(playedBy(Store(file)), kPlayed);
    }
}

// A run goes on saving into the record that it read or made, after a write that failed has closed its connection; but
// another record put in its place meanwhile, as a program that keeps the folder in step would, is never written over.
TEST(StoreHeld, AfterAFailedWriteARunWritesOnlyTheRecordItKnows) {
    enum class Then { Nothing, Replaced, ReplacedOnceFolded };
    for (const bool fromNothing : {true, false}) {
        for (const Then then : {Then::Nothing, Then::Replaced, Then::ReplacedOnceFolded}) {
            SCOPED_TRACE(testing::Message() << (fromNothing ? "begun from nothing" : "begun from a record") << ", "
                                            << static_cast<int>(then));
            Device device;
            const TemporaryFolder folder;
            const std::string file = folder.path + "progress.sqlite";
            if (!fromNothing) play(file, {{"gold", "3"}});
            writes::count();
            Store store(file);
            store.set("life", "5");
            // With the log folded, nothing of the run's lies beside the record that takes its place.
            if (then == Then::ReplacedOnceFolded) store.keep();
            writes::failAt(writes::diskCalls() + 1, writes::Fault::IoError);
            store.set("gold", "4");
            ASSERT_EQ(store.saving(), Store::Saving::Waiting);
            if (then != Then::Nothing) {
                const TemporaryFolder elsewhere;
                play(elsewhere.path + "record", kRecord);
                fs::copy_file(elsewhere.path + "record", file, fs::copy_options::overwrite_existing);
            }
            store.set("music", "0");
            EXPECT_EQ(store.saving(), then == Then::Nothing ? Store::Saving::Kept : Store::Saving::Off);
            EXPECT_EQ(foundIn(file), then == Then::Nothing ? "gold=4 life=5 music=0" : kPlayed);
        }
    }
}

// A write can fail after its bytes reached the file, as a page that the disk holds already: the change that was said to
// fail may be in the file then, and it is the run's own, which the run opens again and goes on saving into. Whichever
// write or sync of a run lands and fails, from a record or from nothing, saving never turns off and the record ends
// with every value.
TEST(StoreHeld, AChangeWhoseWriteFailedOnceItLandedIsTheRunsOwn) {
    for (const bool fromNothing : {true, false}) {
        int64_t call = 1;
        for (bool came = true; came; ++call) {
            SCOPED_TRACE(testing::Message() << (fromNothing ? "from nothing" : "from a record") << ", call " << call);
            Device device;
            const TemporaryFolder folder;
            const std::string file = folder.path + "progress.sqlite";
            if (!fromNothing) play(file, kRecord);
            writes::count();
            {
                Store store(file);
                const int64_t before = writes::diskCalls();
                writes::failAt(before + call, writes::Fault::IoErrorOnceLanded);
                store.set("life", "5");
                store.begin();
                store.set("gold", "4");
                store.set("music", std::string(3000, 'm'));
                store.end();
                store.set("levelCompleted", "7");
                store.keep();
                came = writes::diskCalls() - before >= call;
                EXPECT_NE(store.saving(), Store::Saving::Off);
            }
            EXPECT_EQ(foundIn(file),
                      std::string("gold=4 levelCompleted=7 life=5 music=mmmmmm") + (fromNothing ? "" : " rateStar9=3"));
            EXPECT_THAT(writes::besideFaults(device.warnings), IsEmpty());
        }
        EXPECT_GT(call, 5);
    }
}

// Two games that both began from nothing never both write into the record that appears: the first to save holds it,
// and the second, which finds it held, turns saving off then, says so once, and no later save of it waits on the lock;
// nor does it write once the first has ended.
TEST(StoreHeld, TwoGamesThatBeganFromNothingNeverBothWriteWhatAppears) {
    Device device;
    const TemporaryFolder folder, first, second;
    fs::create_symlink(folder.path + "drive", first.path + "data");
    fs::create_symlink(folder.path + "drive", second.path + "data");
    auto one = std::make_unique<Store>(first.path + "data/progress.sqlite");
    Store two(second.path + "data/progress.sqlite");
    fs::create_directory(folder.path + "drive");
    one->set("gold", "11");
    two.set("gold", "22");
    EXPECT_EQ(two.saving(), Store::Saving::Off) << "the first game holds the record";
    EXPECT_EQ(two.unsavedBecause(), Store::Unsaved::Held);
    // Counts the locks of the record from here on.
    writes::failSystemCalls(writes::SystemCall::Lock, "/progress.sqlite", int64_t{1} << 40, 0, ENOLCK);
    two.set("music", "0");
    two.keep();
    EXPECT_EQ(writes::systemCallsSince(), 0) << "a later save waited on the first game's lock";
    writes::stopFailingSystemCalls();
    one.reset();
    two.set("life", "3");
    EXPECT_EQ(two.saving(), Store::Saving::Off);
    EXPECT_EQ(foundIn(folder.path + "drive/progress.sqlite"), "gold=11");
    std::vector<std::string> secondSaid;
    std::ranges::copy_if(device.warnings, std::back_inserter(secondSaid),
                         [&](const std::string& warning) { return warning.find(second.path) != std::string::npos; });
    EXPECT_THAT(secondSaid, ElementsAre(HasSubstr("cannot be saved"),
                                        AllOf(HasSubstr("will not be saved"), HasSubstr("database is locked"))));
}

// Another program that has just written the record and holds it open for two seconds costs the launch nothing: what
// lies beside the file is judged only once the program lets go, so its live log is never moved aside, its change is
// played, and the game saves.
TEST(StoreHeld, AProgramThatHoldsTheRecordForAMomentCostsNothing) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "progress.sqlite";
    play(file, kRecord);
    int written[2];
    ASSERT_EQ(pipe(written), 0);
    const pid_t program = fork();
    if (program == 0) {
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        const int result =
            sqlite3_exec(other, "INSERT OR REPLACE INTO settings VALUES ('gold', '1500')", nullptr, nullptr, nullptr);
        const char done = result == SQLITE_OK && fs::exists(file + "-wal") ? 'y' : 'n';
        if (write(written[1], &done, 1) != 1) _exit(1);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        sqlite3_close(other);
        _exit(0);
    }
    char done = 'n';
    ASSERT_EQ(read(written[0], &done, 1), 1);
    ASSERT_EQ(done, 'y');
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    {
        Store store(file);
        EXPECT_EQ(playedBy(store), "gold=1500 levelCompleted=42 rateStar9=3");
        EXPECT_EQ(store.saving(), Store::Saving::Kept);
        store.set("life", "4");
    }
    int status = 0;
    waitpid(program, &status, 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(foundIn(file), "gold=1500 levelCompleted=42 life=4 rateStar9=3");
    for (const char* aside : {".damaged", ".damaged-wal", ".damaged-shm"}) EXPECT_FALSE(fs::exists(file + aside));
    EXPECT_THAT(device.warnings, IsEmpty());
}

// A log is read a frame at a time, whatever its size: a sparse log of a gigabyte beside the record costs a launch no
// more memory than a few pages, and SQLite cuts it back at the first fold.
TEST(StoreHeld, ALogOfAnySizeIsJudgedInAFewPages) {
    const TemporaryFolder folder;
    const std::string file = folder.path + "progress.sqlite";
    play(file, kRecord);
    const int log = ::open((file + "-wal").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(log, 0);
    ASSERT_EQ(ftruncate(log, off_t{1} << 30), 0);
    ::close(log);
    EXPECT_FALSE(writes::endedByKill([&] {
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        {
            Store store(file);
            EXPECT_EQ(playedBy(store), kPlayed);
            store.set("life", "2");
            getrusage(RUSAGE_SELF, &after);
            EXPECT_EQ(store.saving(), Store::Saving::Kept);
        }
        EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 32 * 1024) << "kilobytes more at the peak";
    }));
    EXPECT_LT(fs::exists(file + "-wal") ? fs::file_size(file + "-wal") : 0, 65536u);
    EXPECT_EQ(foundIn(file), "gold=1000 levelCompleted=42 life=2 rateStar9=3");
}

// A log is judged from one whole read of it, as SQLite would read it once: another record's log beside the file is read
// a frame at a time, once, however many tries a launch would give a fault.
TEST(StoreHeld, ALogNotItsOwnIsReadOnce) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "save", other = folder.path + "other";
    play(file, kRecord);
    leaveAnotherRecordsLog(file, other, {{"gold", "10"}}, {{"gold", "15"}, {"music", std::string(20000, 'm')}});
    const auto frames = static_cast<int64_t>((fs::file_size(file + "-wal") - 32) / (24 + 4096));
    ASSERT_GT(frames, 4);
    // Counts the reads of the log, of which none fails.
    writes::failSystemCalls(writes::SystemCall::Read, "/save-wal", int64_t{1} << 40, 0, EIO);
    {
        const Store store(file);
        EXPECT_EQ(playedBy(store), kPlayed);
    }
    EXPECT_LE(writes::systemCallsSince(), frames + 1);
    writes::stopFailingSystemCalls();
    EXPECT_THAT(device.warnings, ElementsAre(HasSubstr("not its own")));
}

// A lock that the file system refuses once, as a network folder's lock service that misses one answer, is a fault of
// the moment like any other: the launch tries again, and whichever lock call it was, the record is played and saved
// without a word.
TEST(StoreHeld, ALockRefusedOnceCostsNothing) {
    int64_t refused = 1;
    for (bool came = true; came; ++refused) {
        SCOPED_TRACE(testing::Message() << "lock call " << refused << " refused");
        Device device;
        const TemporaryFolder folder;
        const std::string file = folder.path + "progress.sqlite";
        play(file, kRecord);
        play(file, {{"gold", "1200"}}, true);
        writes::failSystemCalls(writes::SystemCall::Lock, "/progress.sqlite", refused, 1, ENOLCK);
        {
            Store store(file);
            came = writes::systemCallFailed();
            writes::stopFailingSystemCalls();
            EXPECT_EQ(playedBy(store), "gold=1200 levelCompleted=42 rateStar9=3");
            store.set("life", "1");
            EXPECT_EQ(store.saving(), Store::Saving::Kept);
        }
        EXPECT_EQ(foundIn(file), "gold=1200 levelCompleted=42 life=1 rateStar9=3");
        EXPECT_THAT(device.warnings, IsEmpty());
    }
    EXPECT_GT(refused, 3);
    // Nor does a refusal at the last try, after other faults at the tries before it: the values wait, and are saved
    // once the faults are gone.
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "progress.sqlite";
    play(file, kRecord);
    writes::failSystemCalls(writes::SystemCall::Lock, "/progress.sqlite", 1, kTries - 1, EIO);
    writes::alsoFailSystemCalls(writes::SystemCall::Lock, {"/progress.sqlite"}, kTries, 1, ENOLCK);
    {
        Store store(file);
        writes::stopFailingSystemCalls();
        EXPECT_EQ(store.saving(), Store::Saving::Waiting);
        store.set("life", "1");
        EXPECT_EQ(store.saving(), Store::Saving::Kept);
    }
    EXPECT_EQ(foundIn(file), "gold=1000 levelCompleted=42 life=1 rateStar9=3");
}

// Where every lock fails as on a network folder whose lock service does not answer, the launch does not wait for a
// program that is not there, though it gives each of its tries a lock: it plays what it reads, the file and its own
// log, writes nothing, and says that the file cannot be locked here.
TEST(StoreHeld, AFileSystemThatRefusesLocksIsNamedAsSuch) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "progress.sqlite";
    play(file, kRecord);
    play(file, {{"gold", "1200"}}, true);
    const std::string bytes = readWholeFile(file).value(), log = readWholeFile(file + "-wal").value();
    writes::failSystemCalls(writes::SystemCall::Lock, "/progress.sqlite", 1, 1 << 30, ENOLCK);
    {
        Store store(file);
        EXPECT_LE(writes::systemCallsSince(), 2 * kTries) << "the launch waited out a lock that nobody holds";
        EXPECT_EQ(playedBy(store), "gold=1200 levelCompleted=42 rateStar9=3");
        EXPECT_EQ(store.saving(), Store::Saving::Off);
        EXPECT_EQ(store.unsavedBecause(), Store::Unsaved::Locks);
        store.set("life", "1");
        store.keep();
    }
    writes::stopFailingSystemCalls();
    EXPECT_TRUE(readWholeFile(file) == bytes) << "the file was written";
    EXPECT_TRUE(readWholeFile(file + "-wal") == log) << "the log was written";
    EXPECT_THAT(device.warnings, ElementsAre(AllOf(HasSubstr("will not be saved in " + file),
                                                   HasSubstr("cannot be locked where it lies"))));
}
