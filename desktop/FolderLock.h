#pragma once

#include <string>

// Holds the folder for this process alone until it ends, so that two games never write over each other's record. The
// lock is advisory and taken on the folder itself: nothing is written into it, a folder that cannot be written can
// be held too, and the system lets go when the process ends, however it ends.
// False only when another process holds it; an empty name holds nothing and is always ours.
bool holdForThisProcess(const std::string& folder);
