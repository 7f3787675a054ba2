// The log beside the record, as the store reads it before SQLite does: a log that SQLite reads only up to a point is
// judged by what it plays of it, a log is played only over the file that it was written beside, across runs and across
// the build that gave records an identity, and a journal that holds nothing takes nothing from the record.

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/Files.h"
#include "engine/data/Store.h"
#include "tests/engine/FromOutside.h"
#include "tests/support/Device.h"
#include "tests/support/Writes.h"

using namespace engine;
using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

uint32_t wordAt(const std::string& bytes, size_t at) {
    uint32_t word = 0;
    for (size_t byte = 0; byte < 4; ++byte) word = word << 8 | static_cast<unsigned char>(bytes[at + byte]);
    return word;
}

void setWord(std::string& bytes, size_t at, uint32_t word) {
    for (size_t byte = 0; byte < 4; ++byte) bytes[at + byte] = static_cast<char>(word >> (24 - 8 * byte));
}

std::string words(uint32_t first, uint32_t second) {
    std::string bytes(8, '\0');
    setWord(bytes, 0, first);
    setWord(bytes, 4, second);
    return bytes;
}

// Where a page of the file's header keeps the record's identity and the count of its changes.
constexpr size_t kIdentityAt = 68, kChangesAt = 60;
constexpr size_t kLogHeader = 32, kFrameHeader = 24;

// A log taken apart into its header, less its sums, and its frames; laidOut() puts it together again with every sum
// following from the one before, as SQLite writes them. A frame's salts are the header's.
struct LogFrame {
    uint32_t page = 0;
    uint32_t pagesAfter = 0;  // the file's size, in the frame that ends a change
    std::string bytes;
};

struct Log {
    std::string header;  // magic, version, page size, checkpoint, and the two salts
    std::vector<LogFrame> frames;

    uint32_t pageSize() const { return wordAt(header, 8); }
    // A change of one frame: the header's page of the log's last change, as the record of that identity writes it at
    // that count of its changes.
    LogFrame changeOf(uint32_t identity, uint32_t changes) const {
        LogFrame change;
        for (const LogFrame& frame : frames) {
            if (frame.page == 1) change = frame;
            if (frame.pagesAfter != 0) change.pagesAfter = frame.pagesAfter;
        }
        setWord(change.bytes, kIdentityAt, identity);
        setWord(change.bytes, kChangesAt, changes);
        return change;
    }
    // The identity of the record that wrote the log's last change.
    uint32_t identity() const {
        uint32_t identity = 0;
        for (const LogFrame& frame : frames) {
            if (frame.page == 1) identity = wordAt(frame.bytes, kIdentityAt);
        }
        return identity;
    }
    // A change that another record wrote.
    LogFrame anotherRecordsChange() const { return changeOf(identity() + 1, 1); }
};

Log takenApart(const std::string& bytes) {
    Log log{bytes.substr(0, 24), {}};
    const size_t pageSize = log.pageSize();
    for (size_t at = kLogHeader; at + kFrameHeader + pageSize <= bytes.size(); at += kFrameHeader + pageSize)
        log.frames.push_back({wordAt(bytes, at), wordAt(bytes, at + 4), bytes.substr(at + kFrameHeader, pageSize)});
    return log;
}

// The running sums, over words in the byte order that the log's magic names.
class Sums {
public:
    explicit Sums(uint32_t magic) : bigWords(magic & 1) {}
    void add(const std::string& bytes) {
        for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
            first += word(bytes, at) + second;
            second += word(bytes, at + 4) + first;
        }
    }
    std::string now() const { return words(first, second); }

private:
    uint32_t word(const std::string& bytes, size_t at) const {
        return bigWords ? wordAt(bytes, at) : __builtin_bswap32(wordAt(bytes, at));
    }

    bool bigWords;
    uint32_t first = 0, second = 0;
};

std::string laidOut(const Log& log) {
    Sums sums(wordAt(log.header, 0));
    sums.add(log.header);
    std::string bytes = log.header + sums.now();
    for (const LogFrame& frame : log.frames) {
        const std::string numbers = words(frame.page, frame.pagesAfter);
        sums.add(numbers);
        sums.add(frame.bytes);
        bytes += numbers + log.header.substr(16, 8) + sums.now() + frame.bytes;
    }
    return bytes;
}

// Where the last frame of a log laid out begins.
size_t lastFrameAt(const std::string& bytes, const Log& log) { return bytes.size() - kFrameHeader - log.pageSize(); }

// The log with pages of another size: each page is cut, or filled with zeros.
Log withPagesOf(Log log, uint32_t size) {
    setWord(log.header, 8, size);
    for (LogFrame& frame : log.frames) frame.bytes.resize(size, '\0');
    return log;
}

const std::string kMusic(3000, 'm');

// A record of two pages, the size of the game's, as a build from before records had an identity saved it.
void saveEarlierRecord(const std::string& file, const std::string& gold, const std::string& level) {
    otherProgram(file,
                 "PRAGMA journal_mode = WAL; CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) "
                 "WITHOUT ROWID; INSERT INTO settings VALUES ('gold', '" +
                     gold + "'), ('levelCompleted', '" + level + "'), ('music', '" + kMusic + "')");
}

void change(Store& store, const Values& values) {
    store.begin();
    for (const auto& [key, value] : values) store.set(key, value);
    store.end();
}

}  // namespace

// SQLite plays a log from its header up to the first frame that it finds wrong, and only whole changes: the store
// judges a log by those changes alone, so that what lies past them, such as a change that another record began or
// a power cut tore, never costs the changes before it. A log whose header SQLite finds wrong is no log at all: nothing
// of it is played, and nothing is moved aside. Each log holds a change of the record, with something else after it.
TEST(StoreLogs, ALogIsJudgedByWhatSQLitePlaysOfIt) {
    struct Case {
        const char* what;
        std::function<std::string(Log log)> make;  // from the log that a killed run left
        const char* played;
    };
    const char* const kChange = "gold=99 levelCompleted=9 music=mmmmmm";
    const char* const kFileAlone = "gold=37 levelCompleted=5 music=mmmmmm";
    const Case cases[] = {
        {"a change that a power cut tore, whose page never reached the disk",
         [](Log log) {
             log.frames.push_back(log.changeOf(log.identity(), 3));
             std::string bytes = laidOut(log);
             bytes.replace(lastFrameAt(bytes, log) + kFrameHeader, log.pageSize(), log.pageSize(), '\0');
             return bytes;
         },
         kChange},
        {"frames of another record's change that never ended",
         [](Log log) {
             LogFrame begun = log.anotherRecordsChange();
             begun.pagesAfter = 0;
             log.frames.push_back(begun);
             return laidOut(log);
         },
         kChange},
        {"another record's change under other salts",
         [](Log log) {
             log.frames.push_back(log.anotherRecordsChange());
             std::string bytes = laidOut(log);
             setWord(bytes, lastFrameAt(bytes, log) + 8, wordAt(bytes, 16) + 1);
             return bytes;
         },
         kChange},
        {"a frame of no page, then another record's change",
         [](Log log) {
             log.frames.push_back({0, 0, log.frames.front().bytes});
             log.frames.push_back(log.anotherRecordsChange());
             return laidOut(log);
         },
         kChange},
        {"another record's change, in a log whose header's sums do not agree",
         [](Log log) {
             log.frames.push_back(log.anotherRecordsChange());
             std::string bytes = laidOut(log);
             setWord(bytes, 24, wordAt(bytes, 24) + 1);
             return bytes;
         },
         kFileAlone},
        {"another record's change, in a log of another magic",
         [](Log log) {
             log.frames.push_back(log.anotherRecordsChange());
             setWord(log.header, 0, wordAt(log.header, 0) ^ 0x01000000);
             return laidOut(log);
         },
         kFileAlone},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    for (const uint32_t size : {1000u, 256u, 131072u}) {
        all.push_back({size == 1000 ? "another record's change, in pages of a size that is no power of two"
                       : size < 512 ? "another record's change, in pages too small"
                                    : "another record's change, in pages too large",
                       [size](Log log) {
                           log.frames.push_back(log.anotherRecordsChange());
                           return laidOut(withPagesOf(log, size));
                       },
                       kFileAlone});
    }
    for (const Case& test : all) {
        SCOPED_TRACE(test.what);
        Device device;
        const TemporaryFolder folder;
        const std::string file = folder.path + "save";
        play(file, {{"gold", "37"}, {"levelCompleted", "5"}, {"music", kMusic}});
        play(file, {{"gold", "99"}, {"levelCompleted", "9"}}, true);
        folder.write("save-wal", test.make(takenApart(readWholeFile(file + "-wal").value())));
        {
            const Store store(file);
            EXPECT_EQ(playedBy(store), test.played);
            EXPECT_EQ(store.movedAsideTo(), "");
        }
        EXPECT_FALSE(fs::exists(file + ".damaged-wal"));
        EXPECT_THAT(device.warnings, IsEmpty());
    }
}

// A kill at any write of a run's change, even once the change has ended and before it is folded into the file, leaves
// the change or the one before it, and never takes the log for another's: a run's changes are counted from the file's
// on, so a log of more than one of them still begins at the file; and a log that an earlier build began, before records
// had an identity, is played with the change that the first run after it added there.
TEST(StoreLogs, AKillAtAnyWriteOfAChangeKeepsItOrTheOneBefore) {
    struct Case {
        const char* what;
        std::function<void(const std::string& file)> make;  // the record that the run reads
        Values first;                                       // the run's change before the one that is killed, if any
        Values killed;
        const char *before, *after;  // as the next launch plays them
    };
    const Case cases[] = {
        {"a run's second change",
         [](const std::string& file) {
             play(file, {{"gold", "5"}, {"levelCompleted", "40"}, {"music", kMusic}});
         },
         {{"gold", "6"}, {"levelCompleted", "41"}},
         {{"gold", "7"}, {"levelCompleted", "42"}},
         "gold=6 levelCompleted=41 music=mmmmmm",
         "gold=7 levelCompleted=42 music=mmmmmm"},
        // The earlier build's change grows the record by a page, and so writes the header, which carries no identity.
        {"the first change after an earlier build's change that a kill left in the log",
         [](const std::string& file) {
             saveEarlierRecord(file, "3", "10");
             otherProgram(file, "INSERT OR REPLACE INTO settings VALUES ('gold', '20'), ('story', '" + kMusic + "')",
                          true);
         },
         {},
         {{"gold", "50"}, {"levelCompleted", "12"}},
         "gold=20 levelCompleted=10 music=mmmmmm story=mmmmmm",
         "gold=50 levelCompleted=12 music=mmmmmm story=mmmmmm"},
    };
    Device device;
    for (const Case& test : cases) {
        int64_t kill = 1;
        for (bool killed = true; killed; ++kill) {
            SCOPED_TRACE(testing::Message() << test.what << ", killed at write " << kill);
            const TemporaryFolder folder;
            const std::string file = folder.path + "save";
            test.make(file);
            killed = writes::endedByKill([&] {
                writes::count();
                Store store(file);
                if (!test.first.empty()) change(store, test.first);
                writes::killAt(writes::made() + kill);
                change(store, test.killed);
            });
            const Store store(file);
            EXPECT_THAT(playedBy(store), AnyOf(test.before, test.after));
            EXPECT_FALSE(fs::exists(file + ".damaged-wal"));
        }
        EXPECT_GT(kill, 4);
    }
    EXPECT_THAT(device.warnings, IsEmpty());
}

// Whether a log is the record's own, as the marks that the file and each change of the log carry tell it: across the
// build that gave records an identity, and across a run's changes. A log not its own is moved aside as it was found,
// and the file is played and saved. A journal that holds nothing, as a program that edits the record in rollback mode
// leaves, is no other program's database.
TEST(StoreLogs, ALogIsPlayedOnlyWhenTheMarksOfTheFileAndTheLogAgree) {
    expectEachFileItselfPlayed({
        {"another record's killed log, beside a file of an earlier build",
         [](const TemporaryFolder& folder, const std::string& file) {
             saveEarlierRecord(file, "500", "40");
             const std::string other = folder.path + "other";
             leaveAnotherRecordsLog(file, other, {{"gold", "2"}, {"levelCompleted", "0"}, {"music", kMusic}},
                                    {{"gold", "3"}, {"levelCompleted", "1"}});
         },
         "gold=500 levelCompleted=40 music=mmmmmm", true},
        {"the killed log of the first run after an earlier build",
         [](const TemporaryFolder&, const std::string& file) {
             saveEarlierRecord(file, "500", "40");
             play(file, {{"gold", "510"}, {"levelCompleted", "41"}}, true);
         },
         "gold=510 levelCompleted=41 music=mmmmmm", false},
        {"the log of a run's first change, put back after its fifth",
         [](const TemporaryFolder& folder, const std::string& file) {
             play(file, {{"gold", "5"}, {"levelCompleted", "3"}, {"music", kMusic}});
             {
                 Store store(file);
                 change(store, {{"gold", "10"}, {"levelCompleted", "4"}});
                 fs::copy_file(file + "-wal", folder.path + "copied-wal");
                 for (int level = 5; level <= 7; ++level)
                     change(store,
                            {{"gold", std::to_string(level * 10 - 30)}, {"levelCompleted", std::to_string(level)}});
                 change(store, {{"gold", "60"}});
             }
             fs::copy_file(folder.path + "copied-wal", file + "-wal", fs::copy_options::overwrite_existing);
         },
         "gold=60 levelCompleted=7 music=mmmmmm", true},
        {"an empty journal, left by a program that edited the record",
         [](const TemporaryFolder&, const std::string& file) {
             play(file, {{"gold", "5"}, {"levelCompleted", "40"}, {"music", kMusic}});
             otherProgram(file, "PRAGMA journal_mode = TRUNCATE; INSERT OR REPLACE INTO settings VALUES ('gold', '7')");
             ASSERT_EQ(fs::file_size(file + "-journal"), 0u);
         },
         "gold=7 levelCompleted=40 music=mmmmmm", false, false},
    });
}

// A read of the log that fails while it is judged is a fault of the moment, tried again as any other, and never leaves
// the log unjudged for SQLite to play: another record's log is set aside whichever read fails, once or a few times in a
// row, and the record is played as it was.
TEST(StoreLogs, AReadThatFailsWhileALogIsJudgedNeverPlaysItUnjudged) {
    eachReadFailingInTurn("/save-wal", [](const std::function<void()>& fail) {
        Device device;
        const TemporaryFolder folder;
        const std::string file = folder.path + "save", other = folder.path + "other";
        play(file, {{"gold", "777"}, {"levelCompleted", "30"}});
        leaveAnotherRecordsLog(file, other, {{"gold", "10"}},
                               {{"gold", "15"}, {"levelCompleted", "2"}, {"music", std::string(20000, 'm')}});
        fail();
        bool came = false;
        {
            Store store(file);
            came = writes::systemCallFailed();
            writes::stopFailingSystemCalls();
            EXPECT_EQ(playedBy(store), "gold=777 levelCompleted=30");
        }
        EXPECT_EQ(foundIn(file), "gold=777 levelCompleted=30");
        return came;
    });
}

// An open of the record, or an open or a size of the log itself, that fails while the log waits to be judged is a
// fault of the moment too: SQLite's own open, a moment later, never plays the log unjudged, whichever fails.
TEST(StoreLogs, AnOpenThatFailsBeforeALogIsJudgedNeverPlaysItUnjudged) {
    struct Case {
        writes::SystemCall call;
        const char* fileEnd;
        int error;
    };
    for (const Case& fault :
         {Case{writes::SystemCall::Open, "/save", EMFILE}, Case{writes::SystemCall::Open, "/save-wal", EMFILE},
          Case{writes::SystemCall::Size, "/save-wal", EIO}}) {
        int64_t first = 1;
        for (bool came = true; came; ++first) {
            SCOPED_TRACE(testing::Message()
                         << static_cast<int>(fault.call) << " of " << fault.fileEnd << " from " << first << " failing");
            Device device;
            const TemporaryFolder folder;
            const std::string file = folder.path + "save", other = folder.path + "other";
            play(file, {{"gold", "777"}, {"levelCompleted", "30"}});
            leaveAnotherRecordsLog(file, other, {{"gold", "10"}}, {{"gold", "15"}, {"levelCompleted", "2"}});
            // Two in a row, as SQLite opens a file for reading only when it cannot open it to write.
            writes::failSystemCalls(fault.call, fault.fileEnd, first, 2, fault.error);
            {
                Store store(file);
                came = writes::systemCallFailed();
                writes::stopFailingSystemCalls();
                EXPECT_EQ(playedBy(store), "gold=777 levelCompleted=30");
                store.set("bestScore", "3");
            }
            EXPECT_EQ(foundIn(file), "bestScore=3 gold=777 levelCompleted=30");
        }
        EXPECT_GT(first, 2);
    }
}

// A read of the log that reads nothing, as at the end of a log that another program cut meanwhile, ends the judging of
// it rather than being taken for a read that may yet go on: however many reads read nothing, a launch makes only a few
// of them. It plays the file as it stands and writes nothing over the log, which the next launch plays.
TEST(StoreLogs, AReadOfTheLogThatReadsNothingIsNotMadeAgainAndAgain) {
    Device device;
    const TemporaryFolder folder;
    const std::string file = folder.path + "save";
    play(file, {{"gold", "37"}, {"levelCompleted", "5"}, {"music", kMusic}});
    play(file, {{"gold", "99"}, {"levelCompleted", "9"}}, true);
    const auto log = readWholeFile(file + "-wal");
    writes::failSystemCalls(writes::SystemCall::Read, "/save-wal", 1, 100000, 0);
    {
        Store store(file);
        EXPECT_LT(writes::systemCallsSince(), 100) << "reads that read nothing";
        writes::stopFailingSystemCalls();
        EXPECT_EQ(playedBy(store), "gold=37 levelCompleted=5 music=mmmmmm");
        store.set("life", "2");
        EXPECT_EQ(store.saving(), Store::Saving::Off);
    }
    EXPECT_TRUE(readWholeFile(file + "-wal") == log) << "the log is not as it was";
    EXPECT_EQ(foundIn(file), "gold=99 levelCompleted=9 music=mmmmmm");
    EXPECT_THAT(device.warnings, ElementsAre(HasSubstr("will not be saved in " + file)));
}
