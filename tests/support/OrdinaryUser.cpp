/*
 * Runs a scenario in a forked child that first hands a folder over and drops root, so the parent
 * keeps its own rights.
 */
#include "tests/support/OrdinaryUser.h"

#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "tests/support/Writes.h"

namespace {
constexpr uid_t kNobody = 65534;
}  // namespace

void asOrdinaryUser(const std::string& folder, const std::function<void()>& scenario) {
    writes::endedByKill([&] {
        if (geteuid() == 0) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) throw std::runtime_error("cannot hand over");
            }
            // The group goes before the user, since after setuid() the process may no longer
            // change its group.
            if (chown(folder.c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
                throw std::runtime_error("cannot become an ordinary user");
        }
        scenario();
    });
}
