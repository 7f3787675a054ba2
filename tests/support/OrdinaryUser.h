#pragma once

#include <functional>
#include <string>

// File modes bind an ordinary user, not root. Plays `scenario` in a child process with root's rights given up, if it
// has them, and the folder handed to the user it becomes; throws when the scenario fails there, as endedByKill() does.
void asOrdinaryUser(const std::string& folder, const std::function<void()>& scenario);
