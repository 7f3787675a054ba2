#pragma once

#include <string>

// What SQLite may open for the store. From install() on, every file that SQLite's own file layer opens, the record,
// its journal and its log among them, is opened without waiting and kept only if it is a regular file, and for a
// journal or a log one that has no other name: a pipe, a device or a socket in their place is never waited on or
// written into, nor is a file of the player's that a link or a second name stands for. SQLite also opens folders, to
// make sure of a name, and reads its random seed; those it keeps. What it turns away fails as a file that cannot be
// opened, and the guard tells the watch of the moment why, for the terminal to say.
namespace engine::storeguard {

void install();  // once for the process; later calls do nothing

// Hears why the guard turned an open away, from its making to its end; one watch at a time.
class Watch {
public:
    Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    ~Watch();

    const std::string& turnedAway() const { return reason; }  // the last reason, or empty

private:
    friend void tell(std::string reason);
    std::string reason;
};

}  // namespace engine::storeguard
