#include "engine/data/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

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
// The record's one table, as SQLite keeps its definition: a table of another shape is another program's.
constexpr const char* kTable = "settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID";
const std::string kSetUp =
    std::string("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; CREATE TABLE IF NOT EXISTS ") + kTable;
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

// A log beside the file that was not written beside it, which is never played.
constexpr int kNotItsLog = SQLITE_CORRUPT;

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

uint32_t newIdentity() {
    uint32_t identity = 0;
    while (identity == 0) {
        sqlite3_randomness(sizeof identity, &identity);
        identity &= 0x7fffffff;
    }
    return identity;
}

uint32_t bigEndian(const unsigned char* at) {
    return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | uint32_t{at[3]};
}

// The identity of a record and the count of its changes, as a header of its file holds them.
struct Mark {
    uint32_t identity = 0, changes = 0;
};

Mark markIn(const unsigned char* header) { return {bigEndian(header + 68), bigEndian(header + 60)}; }

constexpr size_t kHeaderSize = 100;

// The header of a file, read through SQLite's own file layer, which keeps the locks that a connection of this process
// may hold on it. SQLITE_IOERR_SHORT_READ for a file too short to have one, SQLITE_CANTOPEN for no file that may be
// opened, and any other error for a read that failed.
int readHeader(const std::string& file, std::string& header) {
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    std::vector<std::max_align_t> space(system->szOsFile / sizeof(std::max_align_t) + 1);
    auto* handle = reinterpret_cast<sqlite3_file*>(space.data());
    const char* name = sqlite3_create_filename(file.c_str(), "", "", 0, nullptr);
    header.assign(kHeaderSize, '\0');
    int flags = 0;
    int result = system->xOpen(system, name, handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_MAIN_DB, &flags);
    if (result == SQLITE_OK) result = handle->pMethods->xRead(handle, header.data(), kHeaderSize, 0);
    if (handle->pMethods) handle->pMethods->xClose(handle);
    sqlite3_free_filename(name);
    return (result & 0xff) == SQLITE_CANTOPEN ? SQLITE_CANTOPEN : result;
}

bool isSqliteHeader(const std::string& header) { return header.starts_with(std::string_view("SQLite format 3", 16)); }

// What a file beside the record holds, if it is a regular file of one name, as the opens below take; its own
// descriptor may be closed, as SQLite locks the record alone.
std::optional<std::string> companionBytes(const std::string& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::optional<std::string> bytes;
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1) {
        bytes.emplace();
        char block[1 << 16];
        ssize_t got = 0;
        while ((got = ::read(descriptor, block, sizeof block)) > 0) bytes->append(block, static_cast<size_t>(got));
        if (got < 0) bytes.reset();
    }
    ::close(descriptor);
    return bytes;
}

// The running sums that vouch for a log's header and for each of its frames in turn, over words of the byte order that
// the log's magic names.
class LogSums {
public:
    explicit LogSums(bool bigWords) : bigWords(bigWords) {}
    void add(const unsigned char* at, size_t size) {
        for (size_t word = 0; word < size; word += 8) {
            first += wordAt(at + word) + second;
            second += wordAt(at + word + 4) + first;
        }
    }
    bool agreeWith(const unsigned char* stored) const {
        return first == bigEndian(stored) && second == bigEndian(stored + 4);
    }

private:
    uint32_t wordAt(const unsigned char* at) const {
        return bigWords ? bigEndian(at) : __builtin_bswap32(bigEndian(at));
    }

    bool bigWords;
    uint32_t first = 0, second = 0;
};

// The marks that a log's committed pages of the header carry, from its first change to its last, as SQLite reads the
// log: from its header to the first frame whose sums or salts do not follow.
struct LogMarks {
    bool changes = false;  // the log holds a committed change
    bool header = false;   // and one of them wrote the file's header
    Mark first, last;
};

LogMarks marksOfLog(const std::string& log) {
    LogMarks marks;
    const auto* bytes = reinterpret_cast<const unsigned char*>(log.data());
    constexpr size_t kLogHeader = 32, kFrameHeader = 24;
    if (log.size() < kLogHeader) return marks;
    const uint32_t magic = bigEndian(bytes), pageSize = bigEndian(bytes + 8);
    if ((magic & ~1u) != 0x377f0682 || pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1))) return marks;
    LogSums sums(magic & 1);
    sums.add(bytes, 24);
    if (!sums.agreeWith(bytes + 24)) return marks;
    LogMarks pending;  // up to the frame read last, committed or not
    for (size_t at = kLogHeader; at + kFrameHeader + pageSize <= log.size(); at += kFrameHeader + pageSize) {
        const unsigned char* frame = bytes + at;
        if (bigEndian(frame) == 0 || std::memcmp(frame + 8, bytes + 16, 8) != 0) break;
        sums.add(frame, 8);
        sums.add(frame + kFrameHeader, pageSize);
        if (!sums.agreeWith(frame + 16)) break;
        if (bigEndian(frame) == 1) {
            const Mark mark = markIn(frame + kFrameHeader);
            if (!pending.header) pending.first = mark;
            pending.header = true;
            pending.last = mark;
        }
        // A frame that gives the size of the file ends a change.
        if (bigEndian(frame + 4) != 0) {
            marks = pending;
            marks.changes = true;
        }
    }
    return marks;
}

// Whether a log may be played over the file beside it, whose header is given. The record keeps a log from its first
// change on, as its header says; a file that keeps a rollback journal is another program's. A file that carries an
// identity wrote it, and the count of its changes, into every change since: its own log is of the same record, begins
// at most one change past the file and ends no earlier. A file without one was saved before records had one, and is
// played with its log as it always was, unless the log comes from a record that had one before this file did.
bool logIsItsOwn(const unsigned char* header, const std::string& log) {
    const LogMarks marks = marksOfLog(log);
    if (!marks.changes) return true;
    if (header[18] != 2) return false;
    const Mark file = markIn(header);
    const bool beginsAtTheFile = int64_t{marks.first.changes} <= int64_t{file.changes} + 1;
    if (file.identity == 0) {
        return !marks.header || marks.first.identity == 0 ||
               (marks.last.identity == marks.first.identity && beginsAtTheFile);
    }
    return marks.header && marks.last.identity == file.identity && marks.last.changes >= file.changes &&
           beginsAtTheFile;
}

// Neither the file nor a log beside it holds a value, so writing can lose nothing.
bool holdsNothing(const std::string& kept) { return isEmptyOrMissing(kept) && isEmptyOrMissing(kept + "-wal"); }

bool folderMayBeWritten(const std::string& kept) {
    const std::string folder = std::filesystem::path(kept).parent_path();
    return access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) == 0;
}

// A log that a game run as another user left may be read but not written, and SQLite then writes nothing.
bool logMayBeWritten(const std::string& kept) {
    struct stat status {};
    const std::string log = kept + "-wal";
    return lstat(log.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || access(log.c_str(), W_OK) == 0;
}

bool mayBeWritten(const std::string& kept) {
    return access(kept.c_str(), W_OK) == 0 && folderMayBeWritten(kept) && logMayBeWritten(kept);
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
        if (const int error = run(kSetUp.c_str())) return fail(error);
        tables = true;
    }
    if (const int error = run("BEGIN IMMEDIATE")) return fail(error);
    // The record's identity, taken at its first change, and the count of its changes go in the header with the values,
    // and so in the log with them.
    const uint32_t own = identity != 0 ? identity : newIdentity();
    const std::string marks = format("PRAGMA application_id = %d; PRAGMA user_version = %d", static_cast<int32_t>(own),
                                     static_cast<int32_t>(changes + 1));
    if (const int error = run(marks.c_str())) return fail(error);
    const Statement insert = prepare(database, "INSERT OR REPLACE INTO settings VALUES (?, ?)");
    if (!insert) return fail(sqlite3_extended_errcode(database));
    for (const auto& [key, value] : unwritten) {
        sqlite3_bind_text(insert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert.get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        if (sqlite3_step(insert.get()) != SQLITE_DONE) return fail(sqlite3_extended_errcode(database));
        sqlite3_reset(insert.get());
    }
    if (const int error = run("COMMIT")) return fail(error);
    identity = own;
    ++changes;
    return SQLITE_OK;
}

int Store::fold() { return sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr); }

// Said once when saving begins to fail, and once more when it works again.
void Store::failed(const std::string& why) {
    if (!std::exchange(failing, true)) logWarning("Progress cannot be saved in %s: %s", path.c_str(), why.c_str());
}

// A fault of the moment, such as a read that failed or a lock, is tried again on a new connection, and only a file that
// so many connections find damaged is taken for damaged; faults and damage each have their tries.
int Store::openAtLaunch() {
    for (int faults = 0, damaged = 0;;) {
        const int error = open();
        if (error == SQLITE_OK) return error;
        close(Fold::Never);
        if (meansDamage(error)) {
            if (++damaged == kReadTries) return putDamageAside() ? open() : error;
        } else if (++faults == kReadTries || (error == SQLITE_READONLY && !mayBeWritten(keptAt(path)))) {
            return error;
        }
    }
}

int Store::open() {
    turnedAway().clear();
    if (const int error = checkBeside()) return error;
    if (const int error = sqlite3_open(path.c_str(), &database)) return error;
    // SQLite opens a file that it may not write for reading only, and a log too.
    if (sqlite3_db_readonly(database, "main") == 1) return SQLITE_READONLY;
    if (const std::string kept = keptAt(path); !logMayBeWritten(kept)) {
        turnedAway() = format("%s-wal may not be written", kept.c_str());
        return SQLITE_READONLY;
    }
    sqlite3_busy_timeout(database, kLockWaitMilliseconds);
    sqlite3_exec(database, kHeldAlone, nullptr, nullptr, nullptr);
    if (const int error = readMarks()) return error;
    if (const int error = load()) return error;
    // If the file cannot be set up now, the first write tries again.
    tables = sqlite3_exec(database, kSetUp.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    return SQLITE_OK;
}

// What lies beside the file, looked at before SQLite reads it. A rollback journal beside a file that keeps no log is
// another program's, which SQLite would play into the file at its first read. A log that was not written beside this
// file, though it may be a log of the game's, is never played over it.
int Store::checkBeside() {
    const std::string kept = keptAt(path);
    std::string header;
    const int read = readHeader(kept, header);
    // SQLite says why a file cannot be opened, and a read that fails is tried again.
    if (read == SQLITE_CANTOPEN) return SQLITE_OK;
    if (read != SQLITE_OK && read != SQLITE_IOERR_SHORT_READ) return read;
    const auto log = companionBytes(kept + "-wal");
    // SQLite would read the pages of a log over a file that is none of its own, which is damaged with its log or
    // without.
    if (read != SQLITE_OK || !isSqliteHeader(header))
        return log && marksOfLog(*log).changes && !isEmptyOrMissing(kept) ? SQLITE_NOTADB : SQLITE_OK;
    const auto* bytes = reinterpret_cast<const unsigned char*>(header.data());
    if (bytes[18] == 1 && !isEmptyOrMissing(kept + "-journal")) {
        holds = Holds::OtherTables;
        return SQLITE_NOTADB;
    }
    return log && !logIsItsOwn(bytes, *log) ? kNotItsLog : SQLITE_OK;
}

// The header as SQLite reads it with the log, from which the next change counts on.
int Store::readMarks() {
    const Statement marks = prepare(database, "SELECT * FROM pragma_application_id, pragma_user_version");
    if (!marks || sqlite3_step(marks.get()) != SQLITE_ROW) return sqlite3_errcode(database);
    identity = static_cast<uint32_t>(sqlite3_column_int64(marks.get(), 0));
    changes = static_cast<uint32_t>(sqlite3_column_int64(marks.get(), 1));
    return SQLITE_OK;
}

// What the file holds comes in under the values that are already known.
int Store::load() {
    if (const int error = checkIntegrity(database)) return error;
    // A new file has no table yet; one with tables but not ours, in name and shape, is another program's. A table that
    // the player added beside ours changes nothing.
    const Statement tablesIn =
        prepare(database,
                "SELECT count(*), coalesce(max(name = 'settings' AND sql = 'CREATE TABLE ' || ?), 0) "
                "FROM sqlite_master WHERE type = 'table'");
    if (tablesIn) sqlite3_bind_text(tablesIn.get(), 1, kTable, -1, SQLITE_STATIC);
    if (!tablesIn || sqlite3_step(tablesIn.get()) != SQLITE_ROW) return sqlite3_errcode(database);
    const bool ours = sqlite3_column_int(tablesIn.get(), 1) == 1, none = sqlite3_column_int(tablesIn.get(), 0) == 0;
    holds = ours ? Holds::Record : none ? Holds::NoTable : Holds::OtherTables;
    if (holds == Holds::OtherTables) return SQLITE_NOTADB;
    if (holds == Holds::NoTable) return SQLITE_OK;
    const Statement rows = prepare(database, "SELECT key, value FROM settings");
    if (!rows) return sqlite3_errcode(database);
    int result = SQLITE_OK;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) values.try_emplace(textAt(rows, 0), textAt(rows, 1));
    return result == SQLITE_DONE ? SQLITE_OK : result;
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
    // Another program that still holds the file after the launch's waits may be writing it, as another game on the
    // same record through a link would: nothing is written in this run, so no save waits on it either.
    const bool held = (error & 0xff) == SQLITE_BUSY || (error & 0xff) == SQLITE_LOCKED;
    if (!held && holdsNothing(kept)) {
        later = true;
        return failed(why);
    }
    if (readWithoutWriting(error) == Read::Whole && !held && mayBeWritten(kept)) {
        later = true;
        return failed(why);
    }
    unsaved = held ? Unsaved::Held : folderMayBeWritten(kept) ? Unsaved::File : Unsaved::Folder;
    logWarning("Progress will not be saved in %s: %s", path.c_str(), why.c_str());
}

// A log that holds values is read with the file unless another program holds them, which may be writing it, or it is
// not the file's own. Else the file is read as it stands: the whole record when no log lies beside it, else one that
// may be older than the log's, which play may show but must never write over the log's.
Store::Read Store::readWithoutWriting(int launchError) {
    const bool logHoldsValues = !isEmptyOrMissing(keptAt(path) + "-wal");
    if (logHoldsValues && launchError != SQLITE_BUSY && checkBeside() == SQLITE_OK &&
        readOnly(kReadWithLog) == SQLITE_OK)
        return Read::Whole;
    if (readOnly(kReadFileAlone) == SQLITE_OK) return logHoldsValues ? Read::FileAlone : Read::Whole;
    return Read::Nothing;
}

int Store::readOnly(const char* how) {
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    int error = sqlite3_open_v2(fileUri(path, how).c_str(), &database, flags, nullptr);
    if (error == SQLITE_OK) error = sqlite3_exec(database, kHeldAlone, nullptr, nullptr, nullptr);
    if (error == SQLITE_OK) error = load();
    close(Fold::Never);
    return error;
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
    if (!isEmptyOrMissing(kept + "-wal")) {
        // The file alone is read as the launch read it: damaged only if every try finds it so, and a fault that
        // lasts moves nothing.
        int read = SQLITE_OK;
        bool damaged = true;
        for (int tries = 1; tries <= kReadTries && (read = readOnly(kReadFileAlone)) != SQLITE_OK; ++tries)
            damaged = damaged && meansDamage(read);
        if (read != SQLITE_OK && !damaged) return false;
        if (read == SQLITE_OK && holds == Holds::Record)
            return moveAside(kept, Aside::Log, "The log beside the saved game was not its own");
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
