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

// Where SQLite keeps what is read here. In a file's header: the count of changes (user_version) and the identity
// (application_id).
constexpr size_t kChangesAt = 60, kIdentityAt = 68;
// A log: its header, with the magic that names the byte order of its sums, the page size, the salts that each frame
// of it repeats and the header's own sums; then frames of a header and a page.
constexpr size_t kLogHeaderSize = 32, kLogPageSizeAt = 8, kLogSaltsAt = 16, kLogSumsAt = 24;
constexpr uint32_t kLogMagic = 0x377f0682;  // with its lowest bit set for big-endian words
// A frame's header: the number of the page in the file (1 for the page with the file's header), the file's size in
// pages where the frame ends a change and 0 elsewhere, the salts and the sums up to this frame.
constexpr size_t kFrameHeaderSize = 24, kFrameEndsChangeAt = 4, kFrameSaltsAt = 8, kFrameSumsAt = 16;

uint32_t bigEndian(const unsigned char* at) {
    return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | uint32_t{at[3]};
}

Mark markIn(const unsigned char* header) { return {bigEndian(header + kIdentityAt), bigEndian(header + kChangesAt)}; }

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

// A file opened for reading, without waiting and without following a link, if it has one name. It is opened and read
// through SQLite's own table of system calls, as SQLite opens and reads it, and no further than the size that the
// system gives: a pipe or a device in its place, which has none, reads as an empty file.
class FileBeside {
public:
    explicit FileBeside(const std::string& name) {
        sqlite3_vfs* system = sqlite3_vfs_find("unix");
        const auto call = [&](const char* which) { return system->xGetSystemCall(system, which); };
        const auto openAt = reinterpret_cast<int (*)(const char*, int, int)>(call("open"));
        const auto statusOf = reinterpret_cast<int (*)(int, struct stat*)>(call("fstat"));
        readAt = reinterpret_cast<ssize_t (*)(int, void*, size_t, off_t)>(call("pread64"));
        descriptor = openAt(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0);
        if (descriptor < 0) {
            // Not there; or a link, a pipe or a second name in its place, which the guard keeps SQLite from too.
            found =
                errno == ENOENT || errno == ENOTDIR || errno == ELOOP || errno == ENXIO ? Found::None : Found::Failed;
        } else if (statusOf(descriptor, &status) != 0) {
            found = Found::Failed;
        } else if (status.st_nlink != 1) {
            found = Found::None;
        } else {
            found = Found::Open;
        }
        if (found != Found::Open) close();
    }
    FileBeside(const FileBeside&) = delete;
    FileBeside& operator=(const FileBeside&) = delete;
    ~FileBeside() { close(); }

    // Open; not there, or not to be read; or an open that failed, which may pass.
    enum class Found { Open, None, Failed };
    Found opened() const { return found; }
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

    int descriptor = -1;
    Found found = Found::None;
    struct stat status {};
    ssize_t (*readAt)(int, void*, size_t, off_t) = nullptr;
    bool failed = false;
};

// From the log's header to the first frame whose sums or salts do not follow, as SQLite reads it; a frame that gives
// the size of the file ends a change, and what follows the last such frame is no change.
LogSpan spanOf(FileBeside& file) {
    LogSpan span;
    std::vector<unsigned char> header, frame;
    if (!file.read(header, kLogHeaderSize, 0)) return span;
    const uint32_t magic = bigEndian(header.data()), pageSize = bigEndian(header.data() + kLogPageSizeAt);
    if ((magic & ~1u) != kLogMagic || pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1))) return span;
    LogSums sums(magic & 1);
    sums.add(header.data(), kLogSumsAt);
    if (!sums.agreeWith(header.data() + kLogSumsAt)) return span;
    LogSpan pending;  // up to the frame read last, committed or not
    const size_t frameSize = kFrameHeaderSize + pageSize;
    for (off_t at = kLogHeaderSize; file.read(frame, frameSize, at); at += static_cast<off_t>(frameSize)) {
        const unsigned char* bytes = frame.data();
        const uint32_t page = bigEndian(bytes);
        if (page == 0 || std::memcmp(bytes + kFrameSaltsAt, header.data() + kLogSaltsAt, 8) != 0) break;
        sums.add(bytes, kFrameSaltsAt);
        sums.add(bytes + kFrameHeaderSize, pageSize);
        if (!sums.agreeWith(bytes + kFrameSumsAt)) break;
        if (page == 1) {
            const Mark mark = markIn(bytes + kFrameHeaderSize);
            if (!pending.header) pending.first = mark;
            pending.header = true;
            pending.last = mark;
        }
        if (bigEndian(bytes + kFrameEndsChangeAt) != 0) {
            span = pending;
            span.committed = true;
        }
    }
    return span;
}

}  // namespace

bool Header::isSqlite() const { return bytes.starts_with(std::string_view("SQLite format 3", 16)); }

Mark Header::mark() const { return markIn(reinterpret_cast<const unsigned char*>(bytes.data())); }

LogRead readLog(const std::string& log) {
    FileBeside file(log);
    if (file.opened() == FileBeside::Found::None) return {};
    if (file.opened() == FileBeside::Found::Failed) return {LogRead::Found::Failed, {}};
    LogRead read{LogRead::Found::Span, spanOf(file)};
    if (file.readFailed()) read.found = LogRead::Found::Failed;
    return read;
}

// The record keeps a log from its first change on, as its header says; a file that keeps a rollback journal is another
// program's. A file that carries an identity wrote it, and the count of its changes, into every change since: its own
// log is of the same record, begins at most one change past the file and ends no earlier. A file without one was saved
// before records had one, and is played with its log, unless the log comes from a record that had one before this
// file did.
bool logIsItsOwn(const Header& file, const LogSpan& log) {
    if (!log.committed) return true;
    if (!file.keepsLog()) return false;
    const Mark mark = file.mark();
    const bool beginsAtTheFile = int64_t{log.first.changes} <= int64_t{mark.changes} + 1;
    if (mark.identity == 0) {
        return !log.header || log.first.identity == 0 || (log.last.identity == log.first.identity && beginsAtTheFile);
    }
    return log.header && log.last.identity == mark.identity && log.last.changes >= mark.changes && beginsAtTheFile;
}

}  // namespace engine::storelog
