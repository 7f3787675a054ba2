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

// Whether each failed write or sync of the change left the record that the play without one left; and whether any
// write or sync failed at all.
inline testing::AssertionResult keptByEveryFault(const std::vector<writes::Record>& left) {
    if (left.size() < 2) return testing::AssertionFailure() << "no write or sync failed";
    for (size_t fault = 1; fault < left.size(); ++fault) {
        if (left[fault] != left.front()) {
            return testing::AssertionFailure() << "with write or sync " << fault << " of " << left.size() - 1
                                               << " failing, the record is not the one of a play without a fault";
        }
    }
    return testing::AssertionSuccess() << left.size() - 1 << " writes and syncs";
}
