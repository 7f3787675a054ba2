#include "engine/data/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string_view>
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
// The game holds its record alone: one process on a phone, and on the desktop the one that holds the folder. So the
// connection holds the file from its first read to its end, and SQLite keeps the log's index in this process's memory
// rather than in a file beside the record that it maps: a write to such a map that finds the disk full ends the
// process, where a write to the log only fails. The record is a few pages, so the log is folded into the file every
// four pages and cut back to a few: the file and its log fit in 32 KB, and the file is never far behind.
constexpr const char* kHeldAlone =
    "PRAGMA locking_mode = EXCLUSIVE; PRAGMA wal_autocheckpoint = 4; PRAGMA journal_size_limit = 65536";
// Reads a file and its log without writing either, and without an index file; no lock is taken, so this is only for a
// file that no other program holds.
constexpr const char* kReadWithLog = "mode=ro&vfs=unix-none";
// Reads the file as it stands, whatever lies beside it.
constexpr const char* kReadFileAlone = "immutable=1";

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

// Failures that a connection does not get past once it has met them: it may have opened the log for reading only, or
// hold a file that can no longer be written as it was opened. A new connection starts from what the disk holds.
bool leavesConnectionUnfit(int error) {
    const int kind = error & 0xff;
    return kind == SQLITE_READONLY || kind == SQLITE_IOERR;
}

bool isEmptyOrMissing(const std::string& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory : size == 0;
}

// Where SQLite keeps the file, and so its log: it follows every link in the name, each from the link's own folder. A
// link that leads nowhere stays in the name: no file is there yet, and SQLite reads no log beside no file.
std::string keptAt(const std::string& file) {
    std::error_code error;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(file, error);
    return error ? file : resolved.string();
}

// Neither the file nor a log beside it holds a value, so writing can lose nothing.
bool holdsNothing(const std::string& kept) { return isEmptyOrMissing(kept) && isEmptyOrMissing(kept + "-wal"); }

bool mayBeWritten(const std::string& kept) {
    const std::string folder = std::filesystem::path(kept).parent_path();
    return access(kept.c_str(), W_OK) == 0 && access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0;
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

// What the opens below last turned away, for the player to hear of.
std::string& turnedAway() {
    static std::string what;
    return what;
}

int (*systemOpen)(const char*, int, int) = nullptr;

// Every file that SQLite opens, the record, its journal and its log among them, is opened without waiting, and kept
// only if it is a regular file, and for a journal or a log one that has no other name: a pipe, a device or a socket in
// their place is never waited on or written into, nor is a file of the player's that a link names. SQLite also opens
// folders, to make sure of a name, and reads its random seed.
int openOnlyFiles(const char* name, int flags, int mode) {
    const int descriptor = systemOpen(name, flags | O_NONBLOCK, mode);
    if (descriptor < 0) {
        // SQLite never follows a link to a journal or a log.
        if (errno == ELOOP) turnedAway() = format("%s is a link", name);
        return descriptor;
    }
    struct stat status {};
    const bool known = fstat(descriptor, &status) == 0;
    const std::string_view file = name;
    const bool companion = file.ends_with("-journal") || file.ends_with("-wal");
    const bool regular = known && S_ISREG(status.st_mode);
    const bool taken = (regular && !(companion && status.st_nlink > 1)) || (known && S_ISDIR(status.st_mode)) ||
                       (known && S_ISCHR(status.st_mode) && file == "/dev/urandom");
    if (taken) {
        if (!(flags & O_NONBLOCK)) fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
        return descriptor;
    }
    ::close(descriptor);
    turnedAway() = format(regular ? "%s is another file's name too" : "%s is not a regular file", name);
    errno = ENXIO;
    return -1;
}

void openOnlyFilesFromNowOn() {
    static bool done = false;
    if (std::exchange(done, true)) return;
    sqlite3_vfs* system = sqlite3_vfs_find("unix");
    systemOpen = reinterpret_cast<int (*)(const char*, int, int)>(system->xGetSystemCall(system, "open"));
    system->xSetSystemCall(system, "open", reinterpret_cast<sqlite3_syscall_ptr>(openOnlyFiles));
}

}  // namespace

Store::Store() : Store(writableFolder().empty() ? "" : writableFolder() + "progress.sqlite") {}

Store::Store(const std::string& file) : path(file) {
    if (path.empty()) return;
    openOnlyFilesFromNowOn();
    if (const int error = openAtLaunch()) cannotOpen(error);
}

// A connection that failed was closed at once, so one that is open may fold the log.
Store::~Store() {
    keep();
    close(Fold::OnClose);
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
        close(Fold::Never);
        if (meansDamage(error) && ++damaged == kReadTries) return putDamageAside() ? open() : error;
        if (tries == kReadTries || (error == SQLITE_READONLY && !mayBeWritten(keptAt(path)))) return error;
    }
}

int Store::open() {
    turnedAway().clear();
    if (const int error = sqlite3_open(path.c_str(), &database)) return error;
    // SQLite opens a file that it may not write for reading only.
    if (sqlite3_db_readonly(database, "main") == 1) return SQLITE_READONLY;
    sqlite3_busy_timeout(database, kLockWaitMilliseconds);
    sqlite3_exec(database, kHeldAlone, nullptr, nullptr, nullptr);
    if (const int error = load()) return error;
    // If the file cannot be set up now, the first write tries again.
    tables = sqlite3_exec(database, kSetUp, nullptr, nullptr, nullptr) == SQLITE_OK;
    return SQLITE_OK;
}

// What the file holds comes in under the values that are already known, and only once all of it has been read.
int Store::load() {
    holds = Holds::Unknown;
    if (const int error = checkIntegrity(database)) return error;
    // A new file has no table yet; one with tables but not ours is another program's.
    const Statement tablesIn = prepare(database,
                                       "SELECT count(*), coalesce(max(name = 'settings'), 0) FROM sqlite_master "
                                       "WHERE type = 'table'");
    if (!tablesIn || sqlite3_step(tablesIn.get()) != SQLITE_ROW) return sqlite3_errcode(database);
    const bool ours = sqlite3_column_int(tablesIn.get(), 1) == 1, none = sqlite3_column_int(tablesIn.get(), 0) == 0;
    holds = ours ? Holds::Record : none ? Holds::NoTable : Holds::OtherTables;
    if (holds == Holds::OtherTables) return SQLITE_NOTADB;
    if (holds == Holds::NoTable) return SQLITE_OK;
    const Statement rows = prepare(database, "SELECT key, value FROM settings");
    if (!rows) return sqlite3_errcode(database);
    std::map<std::string, std::string> found;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) found.try_emplace(textAt(rows, 0), textAt(rows, 1));
    if (result != SQLITE_DONE) return result;
    values.merge(found);
    return SQLITE_OK;
}

// A connection is opened again only while saving fails, which has been said already.
bool Store::openAgain() {
    if (open() == SQLITE_OK) return !(later = false);
    close(Fold::Never);
    return false;
}

// A file that holds nothing is opened again at the next write. One that holds a record is never written over unless
// the whole record was read: then play goes on with it, and it is written later if it may be written at all.
void Store::cannotOpen(int error) {
    const std::string why = turnedAway().empty() ? sqlite3_errstr(error) : turnedAway();
    close(Fold::Never);
    const std::string kept = keptAt(path);
    if (holdsNothing(kept) || (readWithoutWriting(error) == Read::Whole && mayBeWritten(kept))) {
        later = true;
        return failed(why);
    }
    logWarning("Progress will not be saved in %s: %s", path.c_str(), why.c_str());
}

// A log that holds values is read with the file unless another program holds them, which may be writing it. Else the
// file is read as it stands: the whole record when no log lies beside it, else one that may be older than the log's,
// which play may show but must never write over the log's.
Store::Read Store::readWithoutWriting(int launchError) {
    const bool logHoldsValues = !isEmptyOrMissing(keptAt(path) + "-wal");
    if (logHoldsValues && launchError != SQLITE_BUSY && readOnly(kReadWithLog)) return Read::Whole;
    if (readOnly(kReadFileAlone)) return logHoldsValues ? Read::FileAlone : Read::Whole;
    values.clear();
    return Read::Nothing;
}

bool Store::readOnly(const char* how) {
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    bool read = sqlite3_open_v2(fileUri(path, how).c_str(), &database, flags, nullptr) == SQLITE_OK;
    read = read && sqlite3_exec(database, kHeldAlone, nullptr, nullptr, nullptr) == SQLITE_OK && load() == SQLITE_OK;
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

// A file that every try found damaged, or another program's database, goes aside with what lies beside it, unless the
// file alone is a good record that only a log not its own spoils: then the log goes, and the record is played. A file
// that holds nothing is no saved game, and stays.
bool Store::putDamageAside() {
    const std::string kept = keptAt(path);
    if (holdsNothing(kept)) return false;
    bool others = holds == Holds::OtherTables;  // as the last try read the file, with its log
    if (!isEmptyOrMissing(kept + "-wal") && readOnly(kReadFileAlone)) {
        if (holds == Holds::Record) return moveAside(kept, Aside::Log, "The log beside the saved game was not its own");
        others = others || holds == Holds::OtherTables;
    }
    return moveAside(kept, Aside::Whole,
                     others ? "The saved game was another program's database" : "The saved game was damaged");
}

bool Store::moveAside(const std::string& kept, Aside what, const char* why) {
    namespace fs = std::filesystem;
    std::string to = kept + ".damaged";
    for (int number = 2; existsAsName(to) || existsAsName(to + "-wal"); ++number)
        to = format("%s.damaged-%i", kept.c_str(), number);
    const bool whole = what == Aside::Whole;
    std::error_code error;
    fs::rename(whole ? kept : kept + "-wal", whole ? to : to + "-wal", error);
    if (error) return false;
    for (const std::string companion : {"-wal", "-shm", "-journal"}) {
        if (whole || companion == "-shm") fs::rename(kept + companion, to + companion, error);
    }
    if (!whole) {
        logWarning("%s and has been moved to %s-wal", why, to.c_str());
        return true;
    }
    aside = to;
    logWarning("%s and has been moved to %s; starting afresh", why, aside.c_str());
    return true;
}

Store& store() {
    static Store* instance = nullptr;
    return *lazyInstance(instance);
}

}  // namespace engine
