#pragma once

#include <cstdint>
#include <string>

// A record's header and its write-ahead log, read as SQLite reads them, so that the store can tell before SQLite plays
// a log whether it was written beside the file. The log is read a frame at a time, in the memory of one frame whatever
// its size, and no further than SQLite reads it: to the first frame whose salts or sums do not follow. Nothing here
// writes, locks or keeps a file open.
namespace engine::storelog {

// The identity of a record and the count of its changes, as a header of its file holds them.
struct Mark {
    uint32_t identity = 0, changes = 0;
    bool operator==(const Mark&) const = default;
};

// A file's header: the first bytes of the file, where SQLite keeps its format and the record's marks.
class Header {
public:
    static constexpr size_t kSize = 100;
    static constexpr size_t kFormatAt =
        18;  // the file format that SQLite writes it in: 1 with a rollback journal, 2 with a log
    std::string bytes = std::string(kSize, '\0');

    bool isSqlite() const;
    bool keepsRollbackJournal() const { return bytes[kFormatAt] == 1; }
    bool keepsLog() const { return bytes[kFormatAt] == 2; }
    Mark mark() const;
};

// What a log's committed changes carry of the file's header: the marks of its first change and of its last.
struct LogSpan {
    bool committed = false;  // the log holds a committed change
    bool header = false;     // and one of them wrote the file's header
    Mark first, last;
};

// The span of the log of that name, read as far as the system says that it reaches; a link or a second name in its
// place is never read, and a pipe or a device reads as an empty log. A read that fails, or reads less than the log
// holds, is no judgement of the log.
struct LogRead {
    enum class Found { NoLog, Span, Failed } found = Found::NoLog;
    LogSpan span;
};
LogRead readLog(const std::string& log);

// Whether a log may be played over the file whose header is given.
bool logIsItsOwn(const Header& file, const LogSpan& log);

}  // namespace engine::storelog
