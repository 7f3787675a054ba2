#pragma once

#include <gtest/gtest.h>

#include "tests/support/Writes.h"

// Whether a kill at each write of the change left the record from before it or the one from after it, and never one
// in between; and whether the change changed anything at all.
inline testing::AssertionResult leftWholeByEveryKill(const std::vector<writes::Record>& left) {
    if (left.size() < 2 || left.front() == left.back()) return testing::AssertionFailure() << "nothing was changed";
    for (size_t kill = 1; kill + 1 < left.size(); ++kill) {
        if (left[kill] != left.front() && left[kill] != left.back()) {
            return testing::AssertionFailure() << "a kill at write " << kill + 1 << " of " << left.size() - 1
                                               << " leaves a record between before and after";
        }
    }
    return testing::AssertionSuccess() << left.size() - 1 << " writes";
}
