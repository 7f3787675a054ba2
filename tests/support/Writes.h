#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Counts the writes that SQLite makes to its files in this process, and can end the process at one of them: SIGKILL
// comes in place of that write, so the files hold all the writes before it and nothing of the rest, as they do when
// the process is killed at that moment.
namespace writes {

// Of the files that SQLite opens after the first call; the count goes on in the children that the process forks.
void count();
int64_t made();
// The write of that number, counting the first as 1, never happens.
void killAt(int64_t number);

// Plays `scenario` in a child process. True when a kill at a write ended it, false when it came to its end; throws when
// it failed.
bool endedByKill(const std::function<void()>& scenario);

using Record = std::map<std::string, std::string>;  // as the store holds it

// Plays `scenario` with a new data folder in one child process after another, each killed at the next write of the
// change that begins where the scenario calls changeBegins(): the first child at the change's first write, the next
// at its second, and so on until one is not killed. Returns what each left in the store's file, as the next launch
// reads it: first the record from before the change, last the one from after it.
std::vector<Record> recordsLeftByKills(const std::function<void(const std::string& dataFolder)>& scenario);
void changeBegins();

}  // namespace writes
