#include "engine/data/Store.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <sqlite3.h>

#include <filesystem>

#include "engine/data/Files.h"
#include "tests/engine/FromOutside.h"
#include "tests/support/Device.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/Writes.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Stores rising numbers in another process, kills it in mid-stride, and returns the last one that set() came back from.
int lastStoredBeforeKill(const std::string& file, int atLeast) {
    int ends[2];
    if (pipe(ends) != 0) return -1;
    const pid_t writer = fork();
    if (writer == 0) {
        Store store(file);
        for (int number = 1;; ++number) {
            store.set("gold", std::to_string(number));
            if (write(ends[1], &number, sizeof number) < 0) _exit(1);
        }
    }
    close(ends[1]);
    int last = 0;
    while (read(ends[0], &last, sizeof last) > 0) {
        if (last == atLeast) kill(writer, SIGKILL);
    }
    close(ends[0]);
    waitpid(writer, nullptr, 0);
    return last;
}

// Four values, each as large as a page of the file, set as one change with a change inside it.
void setTogether(Store& store, const std::string& value) {
    store.begin();
    store.set("gold", value + std::string(4000, 'g'));
    store.set("life", value);
    store.begin();
    store.set("rateStar1", value);
    store.end();
    store.set("levelCompleted", value + std::string(4000, 'l'));
    store.end();
}

std::vector<std::string> startsOfValues(const std::string& file) {
    const TemporaryFolder copy;
    copyRecord(file, copy.path + "record");
    const Store store(copy.path + "record");
    std::vector<std::string> starts;
    for (const char* key : {"gold", "life", "rateStar1", "levelCompleted"})
        starts.push_back(store.get(key).substr(0, 6));
    return starts;
}

}  // namespace

TEST(Store, AChangeOfSeveralValuesIsFoundWholeOrNotAtAllAfterAKillAtAnyWrite) {
    Device device;
    int64_t kill = 1;
    for (bool killed = true; killed; ++kill) {
        const TemporaryFolder folder;
        const std::string file = folder.path + "save";
        killed = writes::endedByKill([&] {
            writes::count();
            Store store(file);
            setTogether(store, "before");
            writes::killAt(writes::made() + kill);
            setTogether(store, "after!");
        });
        SCOPED_TRACE(kill);
        const std::string found = killed ? startsOfValues(file)[0] : "after!";
        EXPECT_THAT(startsOfValues(file), ElementsAre(found, found, found, found));
    }
    EXPECT_GT(kill, 4);
    EXPECT_THAT(device.warnings, testing::IsEmpty());
}

TEST(Store, AChangeThatFailsPartWayLeavesTheFileAsItWasAndTheNextIsTriedAgain) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "save";
    {
        Store before(file);
        setTogether(before, "before");
    }
    // The values of a change are written in the order of their keys, so this refuses the last.
    ASSERT_TRUE(refuseValues(file, "NEW.key = 'rateStar1' AND NEW.value = 'refuse'"));
    Store store(file);

    setTogether(store, "refuse");
    EXPECT_EQ(store.get("life"), "refuse");
    EXPECT_THAT(startsOfValues(file), ElementsAre("before", "before", "before", "before"));
    EXPECT_THAT(device.warnings, ElementsAre(HasSubstr("cannot be saved")));
    setTogether(store, "after!");
    EXPECT_THAT(startsOfValues(file), ElementsAre("after!", "after!", "after!", "after!"));
    EXPECT_THAT(device.warnings, ElementsAre(HasSubstr("cannot be saved in " + file + ": refused"),
                                             HasSubstr("saved again in " + file)));
}

TEST(Store, AValueThatWasSetSurvivesAKill) {
    Device device;
    const TemporaryFolder folder;
    for (const int atLeast : {1, 2, 37, 500, 1200}) {
        const int last = lastStoredBeforeKill(folder.path + "save", atLeast);
        ASSERT_GE(last, atLeast);
        EXPECT_THAT(Store(folder.path + "save").get("gold"),
                    testing::AnyOf(std::to_string(last), std::to_string(last + 1)));
    }
    EXPECT_THAT(device.warnings, testing::IsEmpty());
}

TEST(Store, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "save";
    Store(file).set("gold", "1");
    const std::string damages[] = {readWholeFile(file)->replace(4096, 64, 64, 'x'), std::string(300, 'y')};
    for (const std::string& damaged : damages) {
        folder.write("save", damaged);
        EXPECT_EQ(Store(file).get("gold"), "");
        Store(file).set("gold", "it's 7");
        EXPECT_EQ(Store(file).get("gold"), "it's 7");
    }
    EXPECT_EQ(readWholeFile(file + ".damaged"), damages[0]);
    EXPECT_EQ(readWholeFile(file + ".damaged-2"), damages[1]);
    EXPECT_THAT(device.warnings, ElementsAre(HasSubstr(file + ".damaged;"), HasSubstr(file + ".damaged-2;")));
}

TEST(Store, WithNowhereToWriteItSaysSoOnceAndKeepsValuesInMemory) {
    Device device;
    Store store("/dev/null/save");
    store.set("gold", "3");
    store.set("life", "2");
    EXPECT_EQ(store.get("gold"), "3");
    EXPECT_EQ(store.saving(), Store::Saving::Waiting);
    EXPECT_THAT(device.warnings,
                ElementsAre(HasSubstr("cannot be saved in /dev/null/save: its folder cannot be written")));
}

// A write or a sync that fails, and what comes of it: the values wait, and go to the file with the next one, or when
// the game goes to the background. The file never holds a part of a change. A disk that is full at a write of the log
// is got past at once, by folding the log into the file and writing the change again.
TEST(Store, WhatCouldNotBeWrittenGoesWithTheNextValueAndSavingSaysWhyOnce) {
    struct Case {
        writes::Fault fault;
        int callInChange;  // the write or sync of the change, from 1
        bool keepNext;     // the game goes to the background instead of setting another value
        const char* why;   // none when the change is written at once
    };
    const Case cases[] = {
        {writes::Fault::IoError, 1, false, "disk I/O error"},
        {writes::Fault::IoError, 3, true, "disk I/O error"},
        {writes::Fault::DiskFull, 1, false, nullptr},
        {writes::Fault::DiskFull, 3, true, nullptr},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(test.fault)) + " at " + std::to_string(test.callInChange));
        Device device;
        const TemporaryFolder folder;
        const std::string file = folder.path + "save";
        writes::count();
        Store store(file);
        store.set("gold", "1");
        const int64_t failing = writes::diskCalls() + test.callInChange;
        writes::failAt(failing, test.fault);
        store.begin();
        store.set("gold", "2");
        store.set("life", "4000" + std::string(5000, '4'));
        store.end();
        if (writes::diskCalls() < failing) {
            ADD_FAILURE() << "the fault never came";
            continue;
        }
        EXPECT_EQ(store.saving(), test.why ? Store::Saving::Waiting : Store::Saving::Kept);
        EXPECT_EQ(foundIn(file), test.why ? "gold=1" : "gold=2 life=400044");
        test.keepNext ? store.keep() : store.set("rateStar1", "3");
        EXPECT_EQ(store.saving(), Store::Saving::Kept);
        EXPECT_EQ(foundIn(file), test.keepNext ? "gold=2 life=400044" : "gold=2 life=400044 rateStar1=3");
        if (test.why) {
            EXPECT_THAT(device.warnings, ElementsAre("Progress cannot be saved in " + file + ": " + test.why,
                                                     "Progress is saved again in " + file));
        } else {
            EXPECT_THAT(device.warnings, testing::IsEmpty());
        }
    }
}

// While the store holds its file no other program can lock it; but a connection that a failure closed is opened again
// only at the next write, and another program may take the file in between. A lock that is released while the store
// waits costs nothing, and one that is held longer is waited out by the values.
TEST(Store, ValuesWaitOutALockThatIsHeldLongerThanTheStoreWaits) {
    Device device;
    CountedStore counted;
    Store& store = counted.store;
    const std::string& file = counted.file;
    store.set("gold", "1");
    counted.failWriting("life", "failed");
    WriteLock other(file);
    setTogether(store, "locked");
    store.set("gold", "locked");
    other.release();
    EXPECT_THAT(startsOfValues(file), ElementsAre("1", "", "", ""));
    store.set("life", "free");
    EXPECT_THAT(startsOfValues(file), ElementsAre("locked", "free", "locked", "locked"));

    counted.failWriting("life", "failed");
    WriteLock briefly(file);
    std::thread releasing([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        briefly.release();
    });
    store.set("gold", "waited");
    releasing.join();
    EXPECT_THAT(startsOfValues(file), ElementsAre("waited", "failed", "locked", "locked"));
    EXPECT_EQ(store.saving(), Store::Saving::Kept);
    EXPECT_THAT(device.warnings,
                ElementsAre(HasSubstr("cannot be saved in " + file + ": disk I/O error"), HasSubstr("saved again"),
                            HasSubstr("disk I/O error"), HasSubstr("saved again")));
}

// A phone's backup takes the file alone. Its log is small, and folded into it when the game goes to the background.
TEST(Store, TheLogNeedsLittleRoomAndTheFileAloneHoldsTheRecordOnceKept) {
    Device device;
    const TemporaryFolder folder, copy;
    const std::string file = folder.path + "save";
    writes::limitRoom(200 << 10);
    Store store(file);
    uintmax_t largestLog = 0;
    for (int change = 1; change <= 1000; ++change) {
        setTogether(store, std::to_string(change));
        largestLog = std::max(largestLog, std::filesystem::file_size(file + "-wal"));
    }
    EXPECT_LT(largestLog, 100u << 10);
    store.set("life", "last");
    store.keep();
    std::filesystem::copy_file(file, copy.path + "save");
    EXPECT_THAT(startsOfValues(copy.path + "save"), ElementsAre("1000gg", "last", "1000", "1000ll"));
    EXPECT_THAT(device.warnings, testing::IsEmpty());
    writes::limitRoom(0);
}

// A copy of the file, taken once the game has ended, is a backup. It is put back by ending the game, removing the log
// and the index beside the file if they are there, and copying the backup in place of the file: the record is then
// the backup's, though a killed run had left the newer values of many pages in its log.
TEST(Store, ABackupPutBackAsTheReadmeSaysIsTheRecord) {
    namespace fs = std::filesystem;
    Device device;
    const TemporaryFolder folder, backup;
    const std::string file = folder.path + "progress.sqlite";
    const auto play = [&](Store& store, char stars) {
        store.begin();
        for (int level = 1; level <= 100; ++level) store.set(format("rateStar%i", level), std::string(100, stars));
        store.end();
    };
    {
        Store store(file);
        play(store, '1');
    }
    fs::copy_file(file, backup.path + "progress.sqlite");
    const std::map<std::string, std::string> backedUp = Store(backup.path + "progress.sqlite").all();
    // A run that is killed: its store is never closed.
    EXPECT_FALSE(writes::endedByKill([&] {
        auto* killed = new Store(file);
        play(*killed, '2');
        EXPECT_EQ(killed->saving(), Store::Saving::Kept);
        EXPECT_EQ(killed->get("rateStar100"), std::string(100, '2'));
    }));
    ASSERT_GT(fs::file_size(file + "-wal"), 8192u);

    for (const char* beside : {"-wal", "-shm"}) fs::remove(file + beside);
    fs::copy_file(backup.path + "progress.sqlite", file, fs::copy_options::overwrite_existing);
    EXPECT_EQ(Store(file).all(), backedUp);
    EXPECT_EQ(Store(file).get("rateStar100"), std::string(100, '1'));
}

// Whichever write or sync of a first launch fails, the file is made again at the next change and holds it all.
TEST(Store, AFileThatCouldNotBeMadeIsMadeAtTheNextChange) {
    Device device;
    int64_t fault = 1;
    for (bool faulted = true; faulted; ++fault) {
        SCOPED_TRACE(fault);
        const TemporaryFolder folder;
        const std::string file = folder.path + "save";
        writes::count();
        writes::failAt(writes::diskCalls() + fault, fault % 2 ? writes::Fault::IoError : writes::Fault::DiskFull);
        const int64_t before = writes::diskCalls();
        {
            Store store(file);
            setTogether(store, "first");
            store.set("music", "1");
        }
        faulted = writes::diskCalls() - before >= fault;
        EXPECT_EQ(foundIn(file), "gold=firstg levelCompleted=firstl life=first music=1 rateStar1=first");
    }
    EXPECT_GT(fault, 5);
    // A folder that is not there yet.
    const TemporaryFolder folder;
    const std::string file = folder.path + "later/save";
    Store store(file);
    store.set("gold", "1");
    std::filesystem::create_directory(folder.path + "later");
    store.set("life", "2");
    EXPECT_EQ(foundIn(file), "gold=1 life=2");
}

// A power cut during the very first save of a new record can leave the file's first page unwritten, beside the synced
// rollback journal of that save: SQLite rolls such a file back to the empty file that it was, and the record starts
// there without a word. A file without a header beside any other journal, or beside a log too, is damaged, and goes
// aside with what lies beside it.
TEST(Store, AFirstSaveCutByAPowerLossStartsTheRecordWithoutAWord) {
    enum class Beside { TheJournalAsCut, AJournalWithoutItsMagic, AJournalOfAFileOfAPage, TheJournalAndALog };
    for (const Beside beside : {Beside::TheJournalAsCut, Beside::AJournalWithoutItsMagic,
                                Beside::AJournalOfAFileOfAPage, Beside::TheJournalAndALog}) {
        SCOPED_TRACE(static_cast<int>(beside));
        Device device;
        const TemporaryFolder folder;
        const std::string file = folder.path + "save";
        // Killed at each write in turn of the first launch, up to the first write into the file itself, before which
        // the journal is whole.
        for (int64_t write = 1;; ++write) {
            std::filesystem::remove(file);
            std::filesystem::remove(file + "-journal");
            ASSERT_TRUE(writes::endedByKill([&] {
                writes::killAt(writes::made() + write);
                new Store(file);
            }));
            ASSERT_EQ(std::filesystem::file_size(file), 0u);
            if (readWholeFile(file + "-journal").value().starts_with("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7")) break;
        }
        // The journal's header: its magic, then the count of its pages and the file's size in pages before the save.
        std::string journal = readWholeFile(file + "-journal").value();
        if (beside == Beside::AJournalWithoutItsMagic) journal[0] = 0;
        if (beside == Beside::AJournalOfAFileOfAPage) journal[19] = 1;
        folder.write("save-journal", journal);
        if (beside == Beside::TheJournalAndALog) {
            const TemporaryFolder other;
            leaveAnotherRecordsLog(file, other.path + "other", {}, {{"gold", "15"}});
        }
        folder.write("save", std::string(4096, '\0'));
        const bool firstSave = beside == Beside::TheJournalAsCut;
        {
            Store store(file);
            EXPECT_EQ(store.movedAsideTo(), firstSave ? "" : file + ".damaged");
            store.set("gold", "6");
            EXPECT_EQ(store.saving(), Store::Saving::Kept);
        }
        EXPECT_EQ(foundIn(file), "gold=6");
        EXPECT_EQ(std::filesystem::exists(file + ".damaged"), !firstSave);
        if (firstSave) {
            EXPECT_THAT(device.warnings, testing::IsEmpty());
        } else {
            EXPECT_THAT(device.warnings, ElementsAre(HasSubstr("was damaged")));
        }
    }
}

// A record in a file, and the file's bytes. Modes bind an ordinary user, not root, so its tests are played as one.
struct Saved : testing::Test {
    void SetUp() override {
        Store(file).set("levelCompleted", "9");
        bytes = readWholeFile(file).value();
    }

    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "save";
    std::string bytes;
};

TEST_F(Saved, AFileThatCanBeReadButNotWrittenIsReadAndLeftAsItIs) {
    asOrdinaryUser(folder.path, [&] {
        namespace fs = std::filesystem;
        for (const fs::path& readOnly : {fs::path(folder.path), fs::path(file)}) {
            const std::string before = readWholeFile(file).value();
            fs::permissions(readOnly, fs::perms::owner_write, fs::perm_options::remove);
            Device launch;
            {
                Store store(file);
                EXPECT_EQ(store.get("levelCompleted"), "9");
                EXPECT_EQ(store.saving(), Store::Saving::Off);
                EXPECT_EQ(store.unsavedBecause(),
                          readOnly == fs::path(file) ? Store::Unsaved::File : Store::Unsaved::Folder);
                store.set("levelCompleted", "10");
                store.keep();
            }
            EXPECT_EQ(readWholeFile(file), before);
            EXPECT_THAT(launch.warnings, ElementsAre(HasSubstr("will not be saved in " + file)));
            // What that launch left beside the file does not stop the next one that may write.
            fs::permissions(readOnly, fs::perms::owner_write, fs::perm_options::add);
            Store(file).set("levelCompleted", "10");
            EXPECT_EQ(foundIn(file), "levelCompleted=10");
            EXPECT_THAT(launch.warnings, testing::SizeIs(1));
            Store(file).set("levelCompleted", "9");
        }
    });
}

TEST_F(Saved, ARecordThatCannotBeReadIsNeverWrittenOver) {
    asOrdinaryUser(folder.path, [&] {
        std::filesystem::permissions(file, std::filesystem::perms::none);
        Device launch;
        {
            Store store(file);
            EXPECT_EQ(store.get("levelCompleted"), "");
            EXPECT_EQ(store.saving(), Store::Saving::Off);
            store.set("levelCompleted", "1");
        }
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_EQ(readWholeFile(file), bytes);
        EXPECT_THAT(launch.warnings, ElementsAre(HasSubstr("will not be saved in " + file)));
    });
}

// What the kill tests stand on: a kill counts only where a write was to be, and whatever else goes wrong in the child
// is a failure of the test.
TEST(Writes, OnlyTheKillAtAWriteIsAKillAndAChildThatFailsFailsTheTest) {
    Device device;
    const TemporaryFolder folder;
    const auto storeOne = [&] {
        writes::count();
        Store(folder.path + "save").set("gold", "1");
    };
    EXPECT_FALSE(writes::endedByKill(storeOne));
    EXPECT_TRUE(writes::endedByKill([&] {
        writes::killAt(writes::made() + 1);
        storeOne();
    }));
    const std::function<void()> failures[] = {
        [] { ADD_FAILURE() << "as the child is meant to"; },
        [] { throw std::runtime_error("as the child is meant to"); },
        [] { raise(SIGKILL); },
        [] { raise(SIGABRT); },
    };
    for (const auto& failure : failures) EXPECT_ANY_THROW(writes::endedByKill(failure));
}
