#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Counts the writes and syncs that SQLite makes to its files in this process, and can end the process at a write or
// make one fail. SIGKILL comes in place of that write, so the files hold all the writes before it and nothing of the
// rest, as they do when the process is killed at that moment. A failed write or sync does nothing, or all that it was
// asked, and returns the error that the disk would, and the process goes on.
namespace writes {

// Of the files that SQLite opens after the first call; the count goes on in the children that the process forks.
void count();
int64_t made();
// The write of that number, counting the first as 1, never happens.
void killAt(int64_t number);

// Writes and syncs, counted together in the order that they are made.
int64_t diskCalls();
enum class Fault {
    IoError,   // nothing is written or synced
    DiskFull,  // nothing is written; a sync fails with an I/O error, as a full disk has no other way to fail it
    // The write or sync is made, and then fails with an I/O error, as on a disk that reports a failure for a page that
    // it holds already.
    IoErrorOnceLanded,
};
// The write or sync of that number, counting the first as 1, fails once.
void failAt(int64_t diskCall, Fault fault);
// The write of that number, counted as made() counts them, fails once.
void failWriteAt(int64_t write, Fault fault);
// A write that would take the files in its folder beyond so many bytes fails as on a full disk.
void limitRoom(int64_t bytes);
// From now on every write to the files that SQLite has open fails with an I/O error, as to a file that another program
// replaced on a network disk; a file that is opened again is written.
void makeOpenFilesStale();

// The system calls beneath SQLite's own files, for a fault that it meets rather than makes: an open, a read, a write, a
// lock or its unlock that fails, as a disk, a kernel or a network folder may make them fail, or a size that is wrong,
// as one that another program changes at that moment may be.
enum class SystemCall { Open, Read, Write, Lock, Unlock, Size };
// Of those calls on the files whose names end in one of `fileEnds`, counting from 1 at this call, `count` in a row from
// the `first` fail with `error`; a read with error 0 reads nothing instead, as at the end of the file, and a size that
// fails with error 0 is a page more than the file's. A `first` beyond them all only counts the calls.
void failSystemCalls(SystemCall call, const std::vector<std::string>& fileEnds, int64_t first, int count, int error);
inline void failSystemCalls(SystemCall call, const std::string& fileEnd, int64_t first, int count, int error) {
    failSystemCalls(call, std::vector{fileEnd}, first, count, error);
}
// And, beside those, these too, counted on their own.
void alsoFailSystemCalls(SystemCall call, const std::vector<std::string>& fileEnds, int64_t first, int count,
                         int error);
// Every such call from the first fails, for so many milliseconds, as a disk or a network folder that fails for a
// moment; later ones pass.
void failSystemCallsFor(SystemCall call, const std::vector<std::string>& fileEnds, int milliseconds, int error);
// How many calls the faults of failSystemCalls() or failSystemCallsFor() have seen, and whether one of any failed.
int64_t systemCallsSince();
bool systemCallFailed();
void stopFailingSystemCalls();

// Calls `hook` with the names at each rename that this process makes, just before it is made; an empty one stops it.
void beforeRenames(std::function<void(const std::string& from, const std::string& to)> hook);

// Whether a write, a sync or a system call was made to fail in this process, by failAt(), failWriteAt() or
// failSystemCalls().
bool faultCame();

// What SQLite's own VFS takes from the system beside its files, from this call on: the folders that it opened, to sync
// them once it has made a file in them, and the bytes of its random seed that it read.
void watchFoldersAndSeed();
int64_t foldersOpened();
int64_t seedBytesRead();

// The warnings, less those with which the store tells of a fault that was made to come here.
std::vector<std::string> besideFaults(const std::vector<std::string>& warnings);

// Plays `scenario` in a child process. True when the kill at a write ended it, false when it came to its end; throws
// when it failed, whether by an exception, a failed check of the tests or a crash.
bool endedByKill(const std::function<void()>& scenario);

using Record = std::map<std::string, std::string>;  // as the store holds it

// Plays `scenario` with a new data folder in one child process after another, each killed at the next write of the
// change that begins where the scenario calls changeBegins(): the first child at the change's first write, the next
// at its second, and so on until one is not killed. Returns what each left in the store's file, as the next launch
// reads it: first the record from before the change, last the one from after it.
std::vector<Record> recordsLeftByKills(const std::function<void(const std::string& dataFolder)>& scenario);
void changeBegins();

// As recordsLeftByKills, but in place of each kill a write or sync of the change fails, and the scenario plays on to
// its end, which is the game's. The first record is the one from a play without a fault.
std::vector<Record> recordsLeftByFaults(const std::function<void(const std::string& dataFolder)>& scenario);

}  // namespace writes
