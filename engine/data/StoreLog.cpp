#include "engine/data/StoreLog.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

namespace engine::storelog {
namespace {

uint32_t bigEndian(const unsigned char* at) {
    return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | uint32_t{at[3]};
}

Mark markIn(const unsigned char* header) { return {bigEndian(header + 68), bigEndian(header + 60)}; }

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

// A log opened for reading, without waiting and without following a link, if it has one name. It is read through
// SQLite's own table of system calls, as SQLite reads it, and no further than the size that the system gives: a pipe
// or a device in its place, which has none, reads as an empty log.
class LogFile {
public:
    explicit LogFile(const std::string& name)
        : descriptor(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC)) {
        sqlite3_vfs* system = sqlite3_vfs_find("unix");
        readAt = reinterpret_cast<ssize_t (*)(int, void*, size_t, off_t)>(system->xGetSystemCall(system, "pread64"));
        if (descriptor >= 0 && !(fstat(descriptor, &status) == 0 && status.st_nlink == 1)) close();
    }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile() { close(); }

    bool isOpen() const { return descriptor >= 0; }
    // The bytes at that place; false past the end of the log, or for a read that failed, or that read less than the
    // log holds there.
    bool read(std::vector<unsigned char>& into, size_t size, off_t at) {
        if (at + static_cast<off_t>(size) > status.st_size) return false;
        into.resize(size);
        for (size_t got = 0; got < size;) {
            const ssize_t part = readAt(descriptor, into.data() + got, size - got, at + static_cast<off_t>(got));
            if (part < 0 && errno == EINTR) continue;
            if (part <= 0) {
                failed = true;
                return false;
            }
            got += static_cast<size_t>(part);
        }
        return true;
    }
    bool readFailed() const { return failed; }

private:
    void close() {
        if (descriptor >= 0) ::close(descriptor);
        descriptor = -1;
    }

    int descriptor;
    struct stat status {};
    ssize_t (*readAt)(int, void*, size_t, off_t) = nullptr;
    bool failed = false;
};

// From the log's header to the first frame whose sums or salts do not follow, as SQLite reads it; a frame that gives
// the size of the file ends a change, and what follows the last such frame is no change.
LogMarks marksIn(LogFile& file) {
    LogMarks marks;
    constexpr size_t kLogHeader = 32, kFrameHeader = 24;
    std::vector<unsigned char> header, frame;
    if (!file.read(header, kLogHeader, 0)) return marks;
    const uint32_t magic = bigEndian(header.data()), pageSize = bigEndian(header.data() + 8);
    if ((magic & ~1u) != 0x377f0682 || pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1))) return marks;
    LogSums sums(magic & 1);
    sums.add(header.data(), 24);
    if (!sums.agreeWith(header.data() + 24)) return marks;
    LogMarks pending;  // up to the frame read last, committed or not
    for (off_t at = kLogHeader; file.read(frame, kFrameHeader + pageSize, at); at += kFrameHeader + pageSize) {
        const unsigned char* bytes = frame.data();
        if (bigEndian(bytes) == 0 || std::memcmp(bytes + 8, header.data() + 16, 8) != 0) break;
        sums.add(bytes, 8);
        sums.add(bytes + kFrameHeader, pageSize);
        if (!sums.agreeWith(bytes + 16)) break;
        if (bigEndian(bytes) == 1) {
            const Mark mark = markIn(bytes + kFrameHeader);
            if (!pending.header) pending.first = mark;
            pending.header = true;
            pending.last = mark;
        }
        if (bigEndian(bytes + 4) != 0) {
            marks = pending;
            marks.changes = true;
        }
    }
    return marks;
}

}  // namespace

bool Header::isSqlite() const { return bytes.starts_with(std::string_view("SQLite format 3", 16)); }

Mark Header::mark() const { return markIn(reinterpret_cast<const unsigned char*>(bytes.data())); }

LogRead readLog(const std::string& log) {
    LogFile file(log);
    if (!file.isOpen()) return {};
    LogRead read{LogRead::Found::Marks, marksIn(file)};
    if (file.readFailed()) read.found = LogRead::Found::Failed;
    return read;
}

// The record keeps a log from its first change on, as its header says; a file that keeps a rollback journal is another
// program's. A file that carries an identity wrote it, and the count of its changes, into every change since: its own
// log is of the same record, begins at most one change past the file and ends no earlier. A file without one was saved
// before records had one, and is played with its log, unless the log comes from a record that had one before this
// file did.
bool logIsItsOwn(const Header& file, const LogMarks& log) {
    if (!log.changes) return true;
    if (!file.keepsLog()) return false;
    const Mark mark = file.mark();
    const bool beginsAtTheFile = int64_t{log.first.changes} <= int64_t{mark.changes} + 1;
    if (mark.identity == 0) {
        return !log.header || log.first.identity == 0 || (log.last.identity == log.first.identity && beginsAtTheFile);
    }
    return log.header && log.last.identity == mark.identity && log.last.changes >= mark.changes && beginsAtTheFile;
}

}  // namespace engine::storelog
