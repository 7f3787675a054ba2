// The store in play: values set and written, changes, folding the log, and opening the file again after a failure.

#include "engine/data/Store.h"

#include <sqlite3.h>

#include <utility>

#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/data/StoreGuard.h"
#include "engine/data/StoreHold.h"
#include "engine/data/StoreShared.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

using namespace storeshared;
using storehold::Hold;

// Failures that a connection does not get past once it has met them: it may have opened the log for reading only, or
// hold a file that can no longer be written as it was opened. A new connection starts from what the disk holds.
bool leavesConnectionUnfit(int error) {
    const int kind = error & 0xff;
    return kind == SQLITE_READONLY || kind == SQLITE_IOERR;
}

uint32_t newIdentity() {
    uint32_t identity = 0;
    while (identity == 0) sqlite3_randomness(sizeof identity, &identity);
    return identity;
}

}  // namespace

Store::Store() : Store(writableFolder().empty() ? "" : writableFolder() + "progress.sqlite") {}

Store::Store(const std::string& file) : path(file) {
    if (path.empty()) return;
    storeguard::install();
    if (const Verdict verdict = openAtLaunch(); verdict.met == Met::Fine) {
        state = State::Kept;
    } else {
        cannotOpen(verdict);
    }
}

std::string Store::get(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
}

void Store::set(const std::string& key, const std::string& value) {
    values[key] = value;
    unwritten[key] = value;
    if (changesOpen == 0) write();
}

void Store::begin() { ++changesOpen; }

void Store::end() {
    if (changesOpen > 0 && --changesOpen == 0) write();
}

// What could not be written stays to go with the next values, as one change with them: what the file holds is then
// always what play once had.
void Store::write() {
    std::string why;
    for (int tries = 1; !unwritten.empty(); ++tries) {
        if (state == State::Off || (state == State::Reopening && !openAgain())) return;
        const int error = transact(why);
        if (error == SQLITE_OK) {
            unwritten.clear();
            if (std::exchange(state, State::Kept) != State::Kept)
                logWarning("Progress is saved again in %s", path.c_str());
            return;
        }
        // A log that cannot grow is folded into the file, which frees its room, and the change is tried once more.
        const bool full = (error & 0xff) == SQLITE_FULL;
        if (full && tries == 1 && fold() == SQLITE_OK) continue;
        startWaiting(why);
        if (leavesConnectionUnfit(error)) {
            close(LogOnClose::Leave);
            state = State::Reopening;
        }
        return;
    }
}

int Store::transact(std::string& why) {
    const auto run = [this](const char* sql) { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr); };
    // The message and the code are the failure's, which the rollback would replace.
    const auto fail = [&](int error) {
        why = sqlite3_errmsg(database);
        if (!sqlite3_get_autocommit(database)) run("ROLLBACK");
        return error;
    };
    if (!tables) {
        if (const int error = run(kSetUp.c_str())) return fail(error);
        tables = true;
    }
    if (const int error = run("BEGIN IMMEDIATE")) return fail(error);
    // The record's identity, taken at its first change, and the count of its changes go in the header with the values,
    // and so in the log with them.
    const Mark next{known.identity != 0 ? known.identity : newIdentity(), known.changes + 1};
    tried = next;
    const std::string setMarks = format("PRAGMA application_id = %d; PRAGMA user_version = %d",
                                        static_cast<int32_t>(next.identity), static_cast<int32_t>(next.changes));
    if (const int error = run(setMarks.c_str())) return fail(error);
    const Statement insert = prepare(database, "INSERT OR REPLACE INTO settings VALUES (?, ?)");
    if (!insert) return fail(sqlite3_extended_errcode(database));
    for (const auto& [key, value] : unwritten) {
        sqlite3_bind_text(insert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert.get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        if (sqlite3_step(insert.get()) != SQLITE_DONE) return fail(sqlite3_extended_errcode(database));
        sqlite3_reset(insert.get());
    }
    if (const int error = run("COMMIT")) return fail(error);
    known = next;
    knowsRecord = true;
    return SQLITE_OK;
}

int Store::fold() { return sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr); }

// Said once when saving begins to fail, and once more when it works again.
void Store::startWaiting(const std::string& why) {
    if (state == State::Waiting || state == State::Reopening) return;
    logWarning("Progress cannot be saved in %s: %s", path.c_str(), why.c_str());
    state = State::Waiting;
}

// A connection is opened again only while saving fails, which has been said already; a record that this run never read
// turns saving off.
bool Store::openAgain() {
    Hold hold;
    const Verdict verdict = open(When::Again, hold);
    if (verdict.met == Met::Fine) {
        state = State::Waiting;
        return true;
    }
    close(LogOnClose::Leave);
    // A log of this run's beside a file that is not its own is as much a record that the run never read. Another
    // process that holds the file for as long as the hold waits, as another game that began from nothing and saved
    // first, may be writing it, and no later save of this run waits on it.
    if (verdict.met == Met::Appeared || verdict.met == Met::NotItsLog) {
        turnOff(Unsaved::Appeared, Verdict(Met::Appeared).reason());
    } else if (verdict.met == Met::Shut) {
        turnOff(Unsaved::Held, verdict.reason());
    }
    return false;
}

void Store::turnOff(Unsaved because, const std::string& why) {
    state = State::Off;
    unsaved = because;
    logWarning("Progress will not be saved in %s: %s", path.c_str(), why.c_str());
}

void Store::keep() {
    if (changesOpen > 0) return;
    write();
    // Folding needs only what is committed, so values that wait do not stop it; one that fails costs nothing, as the
    // log still holds what the file lacks.
    if (database) fold();
}

Store::Saving Store::saving() const {
    switch (state) {
        case State::Kept:
            return Saving::Kept;
        case State::Waiting:
        case State::Reopening:
            return Saving::Waiting;
        case State::Off:
            break;
    }
    return Saving::Off;
}

// A connection that met a failure may hold a wrong view of the log: folding it into the file, or deleting it, could
// lose values that the log holds. It is left for the next connection.
void Store::close(LogOnClose log) {
    if (database && log == LogOnClose::Leave) sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(database);
    database = nullptr;
}

// A connection that met a read-only or I/O error was closed at once, so one that is open may fold the log.
Store::~Store() {
    keep();
    close(LogOnClose::Fold);
}

Store& store() {
    static Store* instance = nullptr;
    return *lazyInstance(instance);
}

}  // namespace engine
