// The store's launch: its tries, what lies beside the file, reading without writing, and moving aside what is not the
// record. Opened again in play, the file goes through the same open.

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/base/Log.h"
#include "engine/data/Store.h"
#include "engine/data/StoreGuard.h"
#include "engine/data/StoreHold.h"
#include "engine/data/StoreShared.h"

namespace engine {
namespace {

using namespace storeshared;
using storehold::Hold;
using storelog::Header;

// A launch tries this often to read the file before it takes a fault for lasting, so that a read that fails a few
// times, or a lock that another program holds for a few seconds, costs nothing. A file is damaged when each try finds
// it so. The tries are spread over a little more than a second, so that a fault that lasts that long costs nothing
// either.
constexpr int kReadTries = 5;
constexpr std::array<int, kReadTries - 1> kPausesMilliseconds = {50, 150, 300, 600};

// Before the next try, after `failed` tries that failed.
void pauseAfter(int failed) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kPausesMilliseconds.at(static_cast<size_t>(failed) - 1)));
}

// Reads a file and its log without writing either, and without an index file. No lock is taken: for a file that the
// launch found no other process to hold, or one on a file system that refuses every lock.
constexpr const char* kReadWithLog = "mode=ro&vfs=unix-none";
// Reads the file as it stands, whatever lies beside it.
constexpr const char* kReadFileAlone = "immutable=1";

int checkIntegrity(sqlite3* database) {
    const Statement check = prepare(database, "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database);
    return textAt(check, 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

bool isEmptyOrMissing(const std::string& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory : size == 0;
}

// Where SQLite keeps the file, and so its log: it follows every link in the name, each from the link's own folder. A
// link that leads nowhere stays in the name: no file is there yet, and SQLite reads no log beside no file.
std::string placeOf(const std::string& file) {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(file, error);
    return error ? file : resolved.string();
}

// Neither the file nor a log beside it holds a value, so writing can lose nothing.
bool holdsNothing(const std::string& place) { return isEmptyOrMissing(place) && isEmptyOrMissing(place + "-wal"); }

bool folderMayBeWritten(const std::string& place) {
    const std::string folder = std::filesystem::path(place).parent_path();
    return access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0;
}

// A log that a game run as another user left may be read but not written, and SQLite then writes nothing.
bool logMayBeWritten(const std::string& place) {
    struct stat status {};
    const std::string log = place + "-wal";
    return lstat(log.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || access(log.c_str(), W_OK) == 0;
}

bool mayBeWritten(const std::string& place) {
    return access(place.c_str(), W_OK) == 0 && folderMayBeWritten(place) && logMayBeWritten(place);
}

bool existsAsName(const std::string& name) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(name, error));
}

std::string fileUri(const std::string& file, const char* query) {
    std::string uri = "file:";
    for (const char c : file) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '.' || c == '_' || c == '-';
        uri += plain ? std::string(1, c) : format("%%%02X", static_cast<unsigned char>(c));
    }
    return uri + '?' + query;
}

}  // namespace

// The store's own word for SQLite's code. SQLITE_ERROR, as for a schema that names what SQLite does not know, is filed
// as damage; and a lock that lasts is another program's.
Store::Verdict Store::verdictOf(int error) {
    const int kind = error & 0xff;
    if (error == SQLITE_OK) return {};
    if (error == SQLITE_CORRUPT || error == SQLITE_NOTADB || error == SQLITE_ERROR) return {Met::Damage, error};
    if (error == SQLITE_READONLY) return {Met::ReadOnly, error};
    if (kind == SQLITE_BUSY) return {Met::Held, error};
    return {Met::Fault, error};
}

bool Store::heldByAnother(Met met) { return met == Met::Held || met == Met::Shut; }

bool Store::isDamage(Met met) {
    return met == Met::Damage || met == Met::OthersDatabase || met == Met::NotItsLog || met == Met::Emptied;
}

std::string Store::Verdict::reason() const {
    if (!why.empty()) return why;
    if (met == Met::Appeared)
        return "a record that this run never read appeared there after the launch; the next launch plays it";
    return sqlite3_errstr(error);
}

// A fault of the moment, such as a read that failed or a lock, is tried again on a new connection, and only a file that
// so many connections find damaged is taken for damaged; faults and damage each have their tries, and what is left
// once the damage is moved aside has its own. A log is judged from the whole of it that SQLite would read, which
// another try would only read again. A file system that refuses a lock is one that cannot lock only if it refuses every
// try.
Store::Verdict Store::openAtLaunch() {
    for (int faults = 0, damaged = 0, movedAside = 0, locksRefused = 0;;) {
        Hold hold;
        const Verdict verdict = open(When::Launch, hold);
        if (verdict.met == Met::Fine) return verdict;
        close(LogOnClose::Leave);
        if (isDamage(verdict.met)) {
            const bool judgedWhole = verdict.met == Met::NotItsLog || verdict.met == Met::Emptied;
            if (!judgedWhole && ++damaged < kReadTries) {
                pauseAfter(damaged);
                continue;
            }
            if (movedAside++ > 0 || !putDamageAside(verdict, hold)) return verdict;
            faults = damaged = locksRefused = 0;
            continue;
        }
        if (verdict.met == Met::NoLocks) ++locksRefused;
        if (++faults == kReadTries) {
            if (verdict.met != Met::NoLocks || locksRefused == faults) return verdict;
            return {Met::Fault, verdict.error, verdict.why};
        }
        if (verdict.met == Met::ReadOnly && !mayBeWritten(placeOf(path))) return verdict;
        pauseAfter(faults);
    }
}

// The file is held while what lies beside it is judged, then SQLite opens it and reads the header's marks, from which
// the next change counts on, and the values. Opened again in play, it must hold what this run last knew of it.
Store::Verdict Store::open(When when, Hold& hold) {
    // What the guard turned away in this try says more than SQLite's code for it.
    const storeguard::Watch watch;
    Verdict verdict = openWatched(when, hold);
    if (verdict.met != Met::Fine && verdict.why.empty()) verdict.why = watch.turnedAway();
    return verdict;
}

Store::Verdict Store::openWatched(When when, Hold& hold) {
    const std::string place = placeOf(path);
    // What lies beside the file that is found wrong is set aside while the file is still held.
    if (const Verdict beside = holdAndJudge(hold, place, true); beside.met != Met::Fine) return beside;
    hold.release();
    if (const int error = sqlite3_open(path.c_str(), &database)) return verdictOf(error);
    // SQLite opens a file that it may not write for reading only, and a log too.
    if (sqlite3_db_readonly(database, "main") == 1) return {Met::ReadOnly, SQLITE_READONLY};
    if (!logMayBeWritten(place))
        return {Met::ReadOnly, SQLITE_READONLY, format("%s-wal may not be written", place.c_str())};
    sqlite3_busy_timeout(database, kLockWaitMilliseconds);
    if (const int error = sqlite3_exec(database, kHeldAlone, nullptr, nullptr, nullptr)) return verdictOf(error);
    Reading reading = read();
    if (reading.verdict.met != Met::Fine) return reading.verdict;
    if (when == When::Again && !isKnown(reading)) return Met::Appeared;
    adopt(reading);
    // If the file cannot be set up now, the first write tries again.
    tables = sqlite3_exec(database, kSetUp.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    return {};
}

// What lies beside the file, looked at once no other process holds it, before SQLite reads it: a live log of another
// program is never judged. Where the file system refuses locks, `lock` false looks without a hold.
Store::Verdict Store::judgeBeside(const std::string& place, bool lock) {
    Hold hold;
    return holdAndJudge(hold, place, lock);
}

Store::Verdict Store::holdAndJudge(Hold& hold, const std::string& place, bool lock) {
    int error = SQLITE_OK;
    switch (hold.take(place, lock, kLockWaitMilliseconds, error)) {
        case Hold::Took::Taken:
            break;
        case Hold::Took::NoFile:
            return {};  // SQLite reads no log beside no file
        case Hold::Took::Busy:
            return {Met::Held, SQLITE_BUSY};
        case Hold::Took::Shut:
            return {Met::Shut, SQLITE_BUSY};
        case Hold::Took::NoLocks:
            return {Met::NoLocks, SQLITE_BUSY, format("%s cannot be locked where it lies", place.c_str())};
        case Hold::Took::Fault:
            return verdictOf(error);
    }
    Header header;
    const int got = hold.read(header);
    // A read that fails is tried again.
    if (got != SQLITE_OK && got != SQLITE_IOERR_SHORT_READ) return verdictOf(got);
    const storelog::LogRead log = storelog::readLog(place + "-wal");
    if (log.found == storelog::LogRead::Found::Failed) return {Met::Fault, SQLITE_IOERR_READ};
    const bool logHoldsChanges = log.found == storelog::LogRead::Found::Span && log.span.committed;
    // A file too short to have a header, or whose header is none of SQLite's, is no database, over which SQLite would
    // read the pages of a log: it is damaged with its log or without. An empty file becomes the record, but SQLite
    // deletes a log that lies beside it, which is kept if it holds a change. Beside a rollback journal, and no log,
    // such a file is left to SQLite: it rolls a file whose first save was cut short back to the empty file that it
    // was, and finds any other damaged, as the launch's tries then do.
    if (got != SQLITE_OK || !header.isSqlite()) {
        if (isEmptyOrMissing(place)) return logHoldsChanges ? Verdict{Met::Emptied, SQLITE_NOTADB} : Verdict{};
        const bool journalBeside = !isEmptyOrMissing(place + "-journal");
        return journalBeside && !logHoldsChanges ? Verdict{} : Verdict{Met::Damage, SQLITE_NOTADB};
    }
    // A rollback journal beside a file that keeps no log is another program's, which SQLite would play into the file
    // at its first read. A log that was not written beside this file, though it may be a log of the game's, is never
    // played over it.
    if (header.keepsRollbackJournal() && !isEmptyOrMissing(place + "-journal"))
        return {Met::OthersDatabase, SQLITE_NOTADB};
    return logHoldsChanges && !storelog::logIsItsOwn(header, log.span) ? Verdict{Met::NotItsLog, SQLITE_CORRUPT}
                                                                       : Verdict{};
}

// The header's marks as SQLite reads them with the log, then the values: what the file holds comes in under the values
// that are already known. A new file has no table yet; one with tables but not ours, in name and shape, is another
// program's. A table that the player added beside ours changes nothing.
Store::Reading Store::read() {
    Reading reading;
    const auto failure = [&](int error) {
        reading.verdict = verdictOf(error);
        reading.values.clear();
        return reading;
    };
    const Statement header = prepare(database, "SELECT * FROM pragma_application_id, pragma_user_version");
    if (!header || sqlite3_step(header.get()) != SQLITE_ROW) return failure(sqlite3_errcode(database));
    reading.mark = {static_cast<uint32_t>(sqlite3_column_int64(header.get(), 0)),
                    static_cast<uint32_t>(sqlite3_column_int64(header.get(), 1))};
    if (const int error = checkIntegrity(database)) return failure(error);
    const Statement tablesIn =
        prepare(database,
                "SELECT count(*), coalesce(max(name = 'settings' AND sql = 'CREATE TABLE ' || ?), 0) "
                "FROM sqlite_master WHERE type = 'table'");
    if (tablesIn) sqlite3_bind_text(tablesIn.get(), 1, kTable, -1, SQLITE_STATIC);
    if (!tablesIn || sqlite3_step(tablesIn.get()) != SQLITE_ROW) return failure(sqlite3_errcode(database));
    reading.record = sqlite3_column_int(tablesIn.get(), 1) == 1;
    if (!reading.record && sqlite3_column_int(tablesIn.get(), 0) != 0) {
        reading.verdict = {Met::OthersDatabase, SQLITE_NOTADB};
        return reading;
    }
    if (!reading.record) return reading;
    const Statement rows = prepare(database, "SELECT key, value FROM settings");
    if (!rows) return failure(sqlite3_errcode(database));
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW)
        reading.values.try_emplace(textAt(rows, 0), textAt(rows, 1));
    return result == SQLITE_DONE ? reading : failure(result);
}

// A file that this run opens again in play is written only if it holds what the run last read or wrote there, or no
// values at all, as in a folder that could not be made at the launch and can be now. A change that the run tried and
// that was said to fail may be in the file all the same, as when the write that failed had landed: that too is the
// run's own. A record that appeared there after the launch, such as one on a drive mounted late, or one that another
// game that began from nothing saved first, is never written over.
bool Store::isKnown(const Reading& reading) const {
    return reading.values.empty() || (knowsRecord && reading.mark == known) ||
           (tried.identity != 0 && reading.mark == tried);
}

void Store::adopt(const Reading& reading) {
    known = reading.mark;
    knowsRecord = knowsRecord || !reading.values.empty();
    for (const auto& [key, value] : reading.values) values.try_emplace(key, value);
}

// A file that holds nothing is opened again at the next write. One that holds a record is never written over unless
// the whole record was read: then play goes on with it, and it is written later if it may be written at all. Another
// program that still holds the file after the launch's waits may be writing it, as another game on the same record
// through a link would, and so may one where the file system refuses every lock: nothing is written in this run, so no
// save waits on it either.
void Store::cannotOpen(const Verdict& verdict) {
    const std::string place = placeOf(path);
    const bool folderShut = !folderMayBeWritten(place);
    const std::string why = folderShut && !heldByAnother(verdict.met) && verdict.met != Met::NoLocks
                                ? "its folder cannot be written"
                                : verdict.reason();
    const bool held = heldByAnother(verdict.met) || verdict.met == Met::NoLocks;
    const bool nothingToLose = holdsNothing(place);
    const bool readWhole = !nothingToLose && readWithoutWriting(verdict);
    if (!held && (nothingToLose || (readWhole && mayBeWritten(place)))) {
        startWaiting(why);
        state = State::Reopening;
        return;
    }
    Unsaved because = Unsaved::File;
    if (heldByAnother(verdict.met)) {
        because = Unsaved::Held;
    } else if (verdict.met == Met::NoLocks) {
        because = Unsaved::Locks;
    } else if (folderShut) {
        because = Unsaved::Folder;
    }
    turnOff(because, why);
}

// A log that holds values is read with the file unless another program holds them, which may be writing it, or it is
// not the file's own. Else the file is read as it stands: the whole record when no log lies beside it, else one that
// may be older than the log's, which play may show but must never write over the log's.
bool Store::readWithoutWriting(const Verdict& launch) {
    const std::string place = placeOf(path);
    const bool logHoldsValues = !isEmptyOrMissing(place + "-wal");
    if (logHoldsValues && !heldByAnother(launch.met) &&
        judgeBeside(place, launch.met != Met::NoLocks).met == Met::Fine) {
        if (const Reading whole = readAs(kReadWithLog); whole.verdict.met == Met::Fine) {
            adopt(whole);
            return true;
        }
    }
    const Reading alone = readAs(kReadFileAlone);
    if (alone.verdict.met != Met::Fine) return false;
    adopt(alone);
    return !logHoldsValues;
}

Store::Reading Store::readAs(const char* uriQuery) {
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    int error = sqlite3_open_v2(fileUri(path, uriQuery).c_str(), &database, flags, nullptr);
    if (error == SQLITE_OK) error = sqlite3_exec(database, kHeldAlone, nullptr, nullptr, nullptr);
    Reading reading;
    if (error == SQLITE_OK)
        reading = read();
    else
        reading.verdict = verdictOf(error);
    close(LogOnClose::Leave);
    return reading;
}

// A file that every try found damaged, or another program's database, goes aside with what lies beside it, unless the
// file alone is a good record that only a log not its own spoils: then the log goes, and the record is played. The log
// of a file that was emptied goes too. A file that holds nothing is no saved game, and stays. All is moved while the
// file is held, so that no other process writes it meanwhile: what lies beside it was judged under the same hold, and
// damage that SQLite found is held anew.
bool Store::putDamageAside(const Verdict& last, Hold& hold) {
    const std::string place = placeOf(path);
    if (holdsNothing(place)) return false;
    int error = SQLITE_OK;
    if (!hold.holds() && hold.take(place, true, kLockWaitMilliseconds, error) != Hold::Took::Taken) return false;
    if (last.met == Met::Emptied) {
        const std::string to = moveAside(place, Aside::Log);
        if (to.empty()) return false;
        aside = to + "-wal";
        logWarning("The saved game had been emptied and its log has been moved to %s; starting afresh", aside.c_str());
        return true;
    }
    bool others = last.met == Met::OthersDatabase;
    if (!isEmptyOrMissing(place + "-wal")) {
        // The file alone is read as the launch read it: damaged only if every try finds it so, and a fault that
        // lasts moves nothing.
        Reading alone;
        bool damaged = true;
        for (int tries = 1; (alone = readAs(kReadFileAlone)).verdict.met != Met::Fine; ++tries) {
            damaged = damaged && isDamage(alone.verdict.met);
            if (tries == kReadTries) break;
            pauseAfter(tries);
        }
        if (alone.verdict.met != Met::Fine && !damaged) return false;
        if (alone.verdict.met == Met::Fine && alone.record) {
            const std::string to = moveAside(place, Aside::Log);
            if (!to.empty())
                logWarning("The log beside the saved game was not its own and has been moved to %s-wal", to.c_str());
            return !to.empty();
        }
        others = others || alone.verdict.met == Met::OthersDatabase;
    }
    aside = moveAside(place, Aside::Whole);
    if (aside.empty()) return false;
    logWarning("%s and has been moved to %s; starting afresh",
               others ? "The saved game was another program's database" : "The saved game was damaged", aside.c_str());
    return true;
}

// To the first free name, which no file or log holds; what lies beside it goes with it under the same name. The new
// name, or empty when nothing could be moved.
std::string Store::moveAside(const std::string& place, Aside what) {
    namespace fs = std::filesystem;
    std::string to = place + ".damaged";
    for (int number = 2; existsAsName(to) || existsAsName(to + "-wal"); ++number)
        to = format("%s.damaged-%i", place.c_str(), number);
    const bool whole = what == Aside::Whole;
    std::error_code error;
    fs::rename(whole ? place : place + "-wal", whole ? to : to + "-wal", error);
    if (error) return "";
    for (const std::string companion : {"-wal", "-shm", "-journal"}) {
        if (whole || companion == "-shm") fs::rename(place + companion, to + companion, error);
    }
    return to;
}

}  // namespace engine
