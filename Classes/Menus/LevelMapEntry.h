#pragma once

#include <array>
#include <vector>

#include "engine/base/Geometry.h"

inline constexpr int kLevelCount = 100;

// A level's place on the world map. x is in the units of a page's own width; y counts from the bottom of the map.
struct LevelMapEntry {
    int mission;  // 1 to 5
    engine::Vec2 position;
    bool right;                             // the side of the button on which the fox stands
    std::array<engine::Vec2, 2> waypoints;  // of the walk that leads here
};

// Entry k is level k + 1. Throws DataError when the table is missing or short.
std::vector<LevelMapEntry> readLevelTable();
