#pragma once

#include <cstdint>

// Counts the writes that SQLite makes to its files in this process, and can end the process at one of them: SIGKILL
// comes in place of that write, so the files hold all the writes before it and nothing of the rest, as they do when
// the process is killed at that moment.
namespace writes {

// Of the files that SQLite opens after the first call; the count goes on in the children that the process forks.
void count();
int64_t made();
// The write of that number, counting the first as 1, never happens.
void killAt(int64_t number);

}  // namespace writes
