#pragma once

// What the store's two files share: the settings of its connection, and its statements.

#include <sqlite3.h>

#include <memory>
#include <string>

namespace engine::storeshared {

constexpr int kLockWaitMilliseconds = 1000;

// With a write-ahead log a value is safe from the end of the process without waiting for the disk, and a power cut
// can cost the last values but never the file.
// The record's one table, as SQLite keeps its definition: a table of another shape is another program's.
inline constexpr const char* kTable = "settings (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID";
inline const std::string kSetUp =
    std::string("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; CREATE TABLE IF NOT EXISTS ") + kTable;
// The game holds its record alone: one process on a phone, and on the desktop the one that holds the folder. So the
// connection holds the file from its first read to its end (SQLite's exclusive locking mode), and SQLite keeps the
// log's index in this process's memory rather than in a file beside the record that it maps: a write to such a map
// that finds the disk full ends the process, where a write to the log only fails. The record is a few pages, so the log
// is folded into the file (a checkpoint) every four pages and cut back to 64 KB at most: the file and its log fit in
// 32 KB, and the file is never far behind.
inline constexpr const char* kHeldAlone =
    "PRAGMA locking_mode = EXCLUSIVE; PRAGMA wal_autocheckpoint = 4; PRAGMA journal_size_limit = 65536";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

inline Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

inline std::string textAt(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : "";
}

}  // namespace engine::storeshared
