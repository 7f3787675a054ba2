#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/data/StoreLog.h"

struct sqlite3_file;
struct sqlite3_vfs;

// The launch's lock on the record, taken through SQLite's own file layer, which keeps the locks of this process's
// connections in step with its own. While a file that may be written is held, no other process reads or writes it or
// its log, so what lies beside it may be judged and moved. One that may only be read is held from writers alone.
namespace engine::storehold {

class Hold {
public:
    // Taken: this run holds the file. NoFile: there is none to hold. Busy: another process reads or writes it for as
    // long as the hold waits. Shut: another process holds it whole for as long, so that it cannot even be read, as a
    // game holds its record from its first read to its end. NoLocks: the file system refused the lock. Fault: anything
    // else, with SQLite's code for it.
    enum class Took { Taken, NoFile, Busy, Shut, NoLocks, Fault };

    Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { release(); }

    // Waits for another process as a connection would, for up to `waitMilliseconds`, taking nothing between its
    // attempts, so that a program that is ending may fold its log and go. Without `lock` the file is only opened, to
    // be read. SQLite's code for a fault is left in `error`.
    Took take(const std::string& place, bool lock, int waitMilliseconds, int& error);
    bool holds() const { return taken; }  // the file, locked or, without `lock`, only open
    void release();                       // lets the file go; it may be taken again

    // The file's header; SQLITE_IOERR_SHORT_READ for a file too short to have one.
    int read(storelog::Header& header);

private:
    sqlite3_file* file();

    sqlite3_vfs* system;
    std::vector<std::max_align_t> space;
    const char* name = nullptr;
    bool taken = false;
};

}  // namespace engine::storehold
