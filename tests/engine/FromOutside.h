#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Files.h"
#include "engine/data/Store.h"
#include "tests/support/Device.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/Writes.h"

// The store's file as others see it: another launch, or another program that holds it.

// The store holds its file alone while it runs, so another launch reads a copy of the file and its log, which it finds
// as they would be were the game killed at this moment. The log lies beside the file that a link names.
inline void copyRecord(const std::string& file, const std::string& to) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path kept = fs::exists(file, error) ? fs::canonical(file) : fs::path(file);
    for (const char* part : {"", "-wal"}) {
        if (fs::exists(kept.string() + part, error)) fs::copy_file(kept.string() + part, to + part);
    }
}

// What a store plays, as a text such as "gold=3 life=2", each value cut to its first six letters.
inline std::string playedBy(const engine::Store& store) {
    std::string played;
    for (const auto& [key, value] : store.all()) played += (played.empty() ? "" : " ") + key + "=" + value.substr(0, 6);
    return played;
}

// What another launch finds in the file, as playedBy() gives it.
inline std::string foundIn(const std::string& file) {
    const TemporaryFolder copy;
    copyRecord(file, copy.path + "record");
    return playedBy(engine::Store(copy.path + "record"));
}

// The record's identity and the count of its changes, as another launch finds them in the file's header with its log.
inline std::pair<uint32_t, uint32_t> marksIn(const std::string& file) {
    const TemporaryFolder copy;
    copyRecord(file, copy.path + "record");
    sqlite3* reader = nullptr;
    sqlite3_open((copy.path + "record").c_str(), &reader);
    sqlite3_stmt* marks = nullptr;
    sqlite3_prepare_v2(reader, "SELECT * FROM pragma_application_id, pragma_user_version", -1, &marks, nullptr);
    std::pair<uint32_t, uint32_t> found{};
    if (sqlite3_step(marks) == SQLITE_ROW)
        found = {static_cast<uint32_t>(sqlite3_column_int64(marks, 0)),
                 static_cast<uint32_t>(sqlite3_column_int64(marks, 1))};
    sqlite3_finalize(marks);
    sqlite3_close(reader);
    return found;
}

// Another program's trigger, with which the file refuses to take the values that match `when`, as in "NEW.key =
// 'life'". It is made while no store holds the file.
inline bool refuseValues(const std::string& file, const std::string& when) {
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    const std::string trigger =
        "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN " + when + " BEGIN SELECT RAISE(ABORT, 'refused'); END";
    const bool made = sqlite3_exec(other, trigger.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(other);
    return made;
}

using Values = std::map<std::string, std::string>;

// A launch that sets the values as one change and ends; or, `killed`, one that is ended with them in its log.
inline void play(const std::string& file, const Values& change, bool killed = false) {
    const auto launch = [&](engine::Store& store) {
        store.begin();
        for (const auto& [key, value] : change) store.set(key, value);
        store.end();
    };
    if (!killed) {
        engine::Store store(file);
        return launch(store);
    }
    EXPECT_FALSE(writes::endedByKill([&] { launch(*new engine::Store(file)); }));
}

// Beside the file, the log that a kill left of another record, kept in `other`: `saved` before the launch that was
// killed, if any, and `killed` in its log.
inline void leaveAnotherRecordsLog(const std::string& file, const std::string& other, const Values& saved,
                                   const Values& killed) {
    if (!saved.empty()) play(other, saved);
    play(other, killed, true);
    std::filesystem::copy_file(other + "-wal", file + "-wal");
}

// Statements that another program runs on the file and then closes it; or, `killed`, that end with the program.
inline void otherProgram(const std::string& file, const std::string& statements, bool killed = false) {
    const auto run = [&] {
        sqlite3* other = nullptr;
        sqlite3_open(file.c_str(), &other);
        if (sqlite3_exec(other, statements.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(other));
        if (!killed) sqlite3_close(other);
    };
    if (!killed) return run();
    EXPECT_FALSE(writes::endedByKill(run));
}

// A launch that plays `played` from the file itself and saves a value set then: a log beside the file that was not its
// own (`logMovedAside`) has been moved aside as it was found, and the terminal heard of it, while a log of its own was
// played and no word was said.
inline void expectFileItselfPlayed(const std::string& file, const std::string& played, bool logMovedAside,
                                   const std::vector<std::string>& warnings) {
    const auto log = engine::readWholeFile(file + "-wal");
    {
        engine::Store store(file);
        EXPECT_EQ(playedBy(store), played);
        EXPECT_EQ(store.movedAsideTo(), "") << "the file itself is the record";
        store.set("bestScore", "3");
        EXPECT_EQ(store.saving(), engine::Store::Saving::Kept);
    }
    EXPECT_EQ(foundIn(file), "bestScore=3 " + played);
    if (logMovedAside) {
        EXPECT_EQ(engine::readWholeFile(file + ".damaged-wal"), log);
        EXPECT_THAT(warnings, testing::ElementsAre(testing::AllOf(testing::HasSubstr("not its own"),
                                                                  testing::HasSubstr(file + ".damaged-wal"))));
    } else {
        EXPECT_FALSE(std::filesystem::exists(file + ".damaged-wal"));
        EXPECT_THAT(warnings, testing::IsEmpty());
    }
}

// A record and what lies beside it, as `make` leaves them in a new folder, and what a launch plays of the file itself.
struct BesideTheFile {
    const char* what;
    std::function<void(const TemporaryFolder& folder, const std::string& file)> make;
    const char* played;
    bool logMovedAside;
    bool withLog = true;  // a log that holds something lies beside the file
};

// Each case on a new device, as expectFileItselfPlayed() checks it.
inline void expectEachFileItselfPlayed(const std::vector<BesideTheFile>& cases) {
    for (const BesideTheFile& test : cases) {
        SCOPED_TRACE(test.what);
        Device device;
        const TemporaryFolder folder;
        const std::string file = folder.path + "save";
        test.make(folder, file);
        if (test.withLog) {
            ASSERT_THAT(engine::readWholeFile(file + "-wal"), testing::Optional(testing::Not(testing::IsEmpty())));
        }
        expectFileItselfPlayed(file, test.played, test.logMovedAside, device.warnings);
    }
}

// Another program's database, killed while its newest rows were in its log.
inline void leaveAnotherDatabase(const std::string& file) {
    otherProgram(file,
                 "PRAGMA journal_mode = WAL; CREATE TABLE photos (name TEXT, taken INTEGER);"
                 "INSERT INTO photos VALUES ('beach', 1)",
                 true);
}

// Another program's log, as its program left it when it was killed.
inline std::string anotherProgramsLog() {
    const TemporaryFolder other;
    leaveAnotherDatabase(other.path + "photos");
    return engine::readWholeFile(other.path + "photos-wal").value();
}

// Another program's connection that holds the file's write lock until release(): others may still read it.
class WriteLock {
public:
    explicit WriteLock(const std::string& file) {
        sqlite3_open(file.c_str(), &other);
        sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    ~WriteLock() { release(); }
    void release() {
        sqlite3_close_v2(other);  // which ends the transaction
        other = nullptr;
    }

private:
    sqlite3* other = nullptr;
};

// A store on a new file, whose writes and syncs are counted from before it opens so that one of them can be made to
// fail.
struct CountedStore {
    // Sets a value whose write fails with an I/O error: the store closes its connection, and opens the file again at
    // the next write.
    void failWriting(const std::string& key, const std::string& value) {
        writes::failAt(writes::diskCalls() + 1, writes::Fault::IoError);
        store.set(key, value);
    }

    const TemporaryFolder folder;
    const std::string file = folder.path + "save";
    const bool countingFirst = (writes::count(), true);
    engine::Store store{file};
};

// A read that fails once, or three times in a row, with an I/O error or by reading nothing, at each read in turn of the
// files whose names end in `fileEnd`, from the first until a launch meets no more. `launch` makes its files, arms the
// fault with the function that it is given, launches, and returns whether the fault came, as writes::systemCallFailed()
// says before the fault is stopped.
inline void eachReadFailingInTurn(const std::string& fileEnd,
                                  const std::function<bool(const std::function<void()>& fail)>& launch) {
    for (const int error : {EIO, 0}) {
        for (const int inARow : {1, 3}) {
            int64_t first = 1;
            for (bool came = true; came; ++first) {
                SCOPED_TRACE(testing::Message() << "error " << error << ", " << inARow << " from read " << first);
                came =
                    launch([&] { writes::failSystemCalls(writes::SystemCall::Read, fileEnd, first, inARow, error); });
                writes::stopFailingSystemCalls();
            }
            EXPECT_GT(first, 4) << "a launch reads the record more than thrice";
        }
    }
}
