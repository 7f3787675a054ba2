#pragma once

#include "tests/playtest/SeenField.h"

inline constexpr float kWidestAim = 75;  // degrees from straight up
inline constexpr float kAimError = 1;    // the standard deviation of a player's hand, in degrees

struct Plan {
    float aim = 0;    // degrees to the right of straight up
    float worth = 0;  // in burst balls, on average over the hand's error
};

// The aim that promises most for this ball. It looks one shot ahead, and prefers a wide opening to a narrow one.
Plan planShot(const SeenField& field, MISSION mission, TYPEBALL shot);
