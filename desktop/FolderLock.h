#pragma once

#include <string>

// Holds the folder for this process alone until it ends, so that two games never write over each other's record. The
// lock is advisory and taken on progress.lock in the folder, which needs no right that saving does not: a folder that
// can be written but not listed is held too. Where that file can be neither made nor opened, as in a folder that
// cannot be written and has none, or where a link stands in its place, the folder itself is locked. The system lets
// go when the process ends, however it ends.
// False only when another process holds it; an empty name holds nothing and is always ours.
bool holdForThisProcess(const std::string& folder);
