#include "engine/data/Store.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <utility>

#include "engine/base/Lifetime.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

constexpr int kLockWaitMilliseconds = 1000;

// With a write-ahead log a value is safe from the end of the process without waiting for the disk, and a power cut
// can cost the last values but never the file.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string textAt(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : "";
}

int checkIntegrity(sqlite3* database) {
    const Statement check = prepare(database, "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database);
    return textAt(check, 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

// SQLITE_ERROR is a database, but not ours.
bool meansDamage(int error) { return error == SQLITE_CORRUPT || error == SQLITE_NOTADB || error == SQLITE_ERROR; }

}  // namespace

Store::Store() : Store(writableFolder().empty() ? "" : writableFolder() + "progress.sqlite") {}

Store::Store(const std::string& file) : path(file) {
    if (path.empty()) return;
    int error = open();
    if (meansDamage(error) && moveAside()) error = open();
    if (error != SQLITE_OK) giveUp(error);
}

Store::~Store() { close(); }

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

void Store::write() {
    const std::map<std::string, std::string> changes = std::exchange(unwritten, {});
    if (!database || changes.empty()) return;
    // One value needs no transaction of its own.
    const bool together = changes.size() > 1;
    bool written = !together || sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    const Statement insert = prepare(database, "INSERT OR REPLACE INTO settings VALUES (?, ?)");
    written = written && insert;
    for (auto change = changes.begin(); written && change != changes.end(); ++change) {
        const auto& [key, value] = *change;
        sqlite3_bind_text(insert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert.get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        written = sqlite3_step(insert.get()) == SQLITE_DONE;
        sqlite3_reset(insert.get());
    }
    if (together && written) written = sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // The message is the failure's, which the rollback would replace.
    if (!written && !failing) logWarning("Progress cannot be saved in %s: %s", path.c_str(), sqlite3_errmsg(database));
    if (!sqlite3_get_autocommit(database)) sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    // A full disk or a lock may pass, so the next change is tried again.
    failing = !written;
}

Store::Saving Store::saving() const {
    if (!database) return Saving::Off;
    return failing ? Saving::Waiting : Saving::Kept;
}

int Store::open() {
    if (const int error = sqlite3_open(path.c_str(), &database)) return error;
    sqlite3_busy_timeout(database, kLockWaitMilliseconds);
    if (const int error = checkIntegrity(database)) return error;
    // What a file that cannot be written holds is still worth reading.
    const int setUpError = sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr);
    const Statement rows = prepare(database, "SELECT key, value FROM settings");
    if (!rows) return setUpError != SQLITE_OK ? setUpError : sqlite3_errcode(database);
    int result;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) values[textAt(rows, 0)] = textAt(rows, 1);
    return result == SQLITE_DONE ? setUpError : result;
}

void Store::close() {
    sqlite3_close(database);
    database = nullptr;
}

bool Store::moveAside() {
    namespace fs = std::filesystem;
    // Closing would otherwise write the log into the damaged file and delete it.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
    values.clear();
    std::error_code error;
    aside = path + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number) aside = format("%s.damaged-%i", path.c_str(), number);
    fs::rename(path, aside, error);
    if (error) {
        aside.clear();
        return false;
    }
    for (const char* companion : {"-wal", "-shm"}) fs::rename(path + companion, aside + companion, error);
    logWarning("The saved game was damaged and has been moved to %s; starting afresh", aside.c_str());
    return true;
}

void Store::giveUp(int error) {
    logWarning("Progress will not be saved in %s: %s", path.c_str(), sqlite3_errstr(error));
    close();
}

Store& store() {
    static Store* instance = nullptr;
    return *lazyInstance(instance);
}

}  // namespace engine
