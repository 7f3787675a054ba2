#include "engine/data/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <utility>

#include "engine/base/Lifetime.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

constexpr int kLockWaitMilliseconds = 1000;
// A launch tries this often to read the file before it takes a fault for lasting, so that a read that fails a few
// times, or a lock that another program holds for a few seconds, costs nothing. A file is damaged when each try finds
// it so.
constexpr int kReadTries = 5;

// With a write-ahead log a value is safe from the end of the process without waiting for the disk, and a power cut
// can cost the last values but never the file.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID";
// The record is a few pages, so the log is folded into the file every four pages and cut back to a few: the file, its
// log and the log's index fit in 64 KB, and the file is never far behind.
constexpr const char* kSmallLog = "PRAGMA wal_autocheckpoint = 4; PRAGMA journal_size_limit = 65536";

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

// Failures that a connection does not get past once it has met them: it may have opened the log or its index for
// reading only, or lost a lock that it held. A new connection starts from what the disk holds.
bool leavesConnectionUnfit(int error) {
    const int kind = error & 0xff;
    return kind == SQLITE_READONLY || kind == SQLITE_PROTOCOL || kind == SQLITE_IOERR || kind == SQLITE_CANTOPEN;
}

bool isEmptyOrMissing(const std::string& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory : size == 0;
}

// Neither the file nor a log beside it holds a value, so writing can lose nothing.
bool holdsNothing(const std::string& file) { return isEmptyOrMissing(file) && isEmptyOrMissing(file + "-wal"); }

bool mayBeWritten(const std::string& file) {
    const std::string folder = std::filesystem::path(file).parent_path();
    return access(file.c_str(), W_OK) == 0 && access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0;
}

// A launch that could read the file but not write it leaves its log and index behind as the file was then, and SQLite
// takes an index that it cannot write as a reason to write nothing. Once the file may be written again, so may they.
// Only a file of our own is changed: a link in its place is never followed.
void keepCompanionsWritable(const std::string& file) {
    struct stat own {};
    if (access(file.c_str(), W_OK) != 0 || stat(file.c_str(), &own) != 0) return;
    for (const char* companion : {"-wal", "-shm"}) {
        const std::string name = file + companion;
        if (access(name.c_str(), F_OK) != 0 || access(name.c_str(), W_OK) == 0) continue;
        const int descriptor = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) continue;
        struct stat companionStat {};
        if (fstat(descriptor, &companionStat) == 0 && S_ISREG(companionStat.st_mode) && companionStat.st_nlink == 1)
            fchmod(descriptor, own.st_mode & 0777);
        ::close(descriptor);
    }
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

Store::Store() : Store(writableFolder().empty() ? "" : writableFolder() + "progress.sqlite") {}

Store::Store(const std::string& file) : path(file) {
    if (path.empty()) return;
    if (const int error = openAtLaunch()) cannotOpen(error);
}

Store::~Store() {
    keep();
    close(failing ? Fold::Never : Fold::OnClose);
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

void Store::keep() {
    if (changesOpen > 0) return;
    write();
    // Folding needs only what is committed, so values that wait do not stop it; one that fails costs nothing, as the
    // log still holds what the file lacks.
    if (database) fold();
}

Store::Saving Store::saving() const {
    if (!database && !later) return Saving::Off;
    return failing ? Saving::Waiting : Saving::Kept;
}

// What could not be written stays to go with the next values, as one change with them: what the file holds is then
// always what play once had.
void Store::write() {
    std::string why;
    for (int tries = 1; !unwritten.empty(); ++tries) {
        if (!database && !(later && openAgain())) return;
        const int error = transact(why);
        if (error == SQLITE_OK) {
            unwritten.clear();
            if (std::exchange(failing, false)) logWarning("Progress is saved again in %s", path.c_str());
            return;
        }
        // A log that cannot grow is folded into the file, which frees its room, and the change is tried once more.
        const bool full = (error & 0xff) == SQLITE_FULL;
        if (full && tries == 1 && fold() == SQLITE_OK) continue;
        failed(why);
        if (leavesConnectionUnfit(error)) {
            close(Fold::Never);
            later = true;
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
        if (const int error = run(kSetUp)) return fail(error);
        tables = true;
    }
    // One value needs no transaction of its own.
    const bool together = unwritten.size() > 1;
    if (together) {
        if (const int error = run("BEGIN IMMEDIATE")) return fail(error);
    }
    const Statement insert = prepare(database, "INSERT OR REPLACE INTO settings VALUES (?, ?)");
    if (!insert) return fail(sqlite3_extended_errcode(database));
    for (const auto& [key, value] : unwritten) {
        sqlite3_bind_text(insert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert.get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        if (sqlite3_step(insert.get()) != SQLITE_DONE) return fail(sqlite3_extended_errcode(database));
        sqlite3_reset(insert.get());
    }
    if (!together) return SQLITE_OK;
    const int error = run("COMMIT");
    return error ? fail(error) : SQLITE_OK;
}

int Store::fold() { return sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr); }

// Said once when saving begins to fail, and once more when it works again.
void Store::failed(const std::string& why) {
    if (!std::exchange(failing, true)) logWarning("Progress cannot be saved in %s: %s", path.c_str(), why.c_str());
}

// A fault of the moment, such as a read that failed or a lock, is tried again on a new connection, and only a file that
// every connection finds damaged is taken for damaged.
int Store::openAtLaunch() {
    for (int tries = 1, damaged = 0;; ++tries) {
        const int error = open();
        if (error == SQLITE_OK) return error;
        const bool damage = meansDamage(error) && ++damaged == kReadTries;
        if (damage && !holdsNothing(path) && moveAside()) return open();
        // A connection that failed leaves nothing of what it read: the file is read another way, or not at all.
        close(Fold::Never);
        values.clear();
        if (damage || tries == kReadTries || (error == SQLITE_READONLY && !mayBeWritten(path))) return error;
    }
}

int Store::open() {
    keepCompanionsWritable(path);
    if (const int error = sqlite3_open(path.c_str(), &database)) return error;
    sqlite3_busy_timeout(database, kLockWaitMilliseconds);
    sqlite3_exec(database, kSmallLog, nullptr, nullptr, nullptr);
    if (const int error = load()) return error;
    // SQLite opens a file that it may not write for reading only.
    if (sqlite3_db_readonly(database, "main") == 1) return SQLITE_READONLY;
    // If the file cannot be set up now, the first write tries again.
    tables = sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr) == SQLITE_OK;
    return SQLITE_OK;
}

// What the file holds comes in under the values that are already known.
int Store::load() {
    if (const int error = checkIntegrity(database)) return error;
    // A new file has no table yet.
    const Statement table = prepare(database, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
    int result = table ? sqlite3_step(table.get()) : sqlite3_errcode(database);
    if (result != SQLITE_ROW) return result == SQLITE_DONE ? SQLITE_OK : result;
    const Statement rows = prepare(database, "SELECT key, value FROM settings");
    if (!rows) return sqlite3_errcode(database);
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) values.try_emplace(textAt(rows, 0), textAt(rows, 1));
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

bool Store::openAgain() {
    const int error = open();
    if (error == SQLITE_OK) return !(later = false);
    failed(sqlite3_errstr(error));
    close(Fold::Never);
    return false;
}

// A file that holds nothing is opened again at the next write. One that holds a record is never written over unless
// the whole record was read: then play goes on with it, and it is written later if it may be written at all.
void Store::cannotOpen(int error) {
    const std::string why = sqlite3_errstr(error);
    close(Fold::Never);
    if (holdsNothing(path) || (readWithoutWriting() == Read::Whole && mayBeWritten(path))) {
        later = true;
        return failed(why);
    }
    logWarning("Progress will not be saved in %s: %s", path.c_str(), why.c_str());
}

Store::Read Store::readWithoutWriting() {
    if (readOnly("mode=ro")) return Read::Whole;
    // In a folder that cannot be written SQLite reads the log only if the log's index is there already. Without it the
    // file is read as it stands: the whole record when no log lies beside it, else one that may be older than the
    // log's, which play may show but must never write over the log's.
    if (readOnly("immutable=1")) return isEmptyOrMissing(path + "-wal") ? Read::Whole : Read::FileAlone;
    values.clear();
    return Read::Nothing;
}

bool Store::readOnly(const char* how) {
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    const bool read =
        sqlite3_open_v2(fileUri(path, how).c_str(), &database, flags, nullptr) == SQLITE_OK && load() == SQLITE_OK;
    close(Fold::Never);
    return read;
}

// A connection that met a failure may hold a wrong view of the log: folding it into the file, or deleting it, could
// lose values that the log holds. It is left for the next connection.
void Store::close(Fold fold) {
    if (database && fold == Fold::Never) sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(database);
    database = nullptr;
}

bool Store::moveAside() {
    namespace fs = std::filesystem;
    // Closing would otherwise write the log into the damaged file and delete it.
    close(Fold::Never);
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

Store& store() {
    static Store* instance = nullptr;
    return *lazyInstance(instance);
}

}  // namespace engine
