#pragma once

#include <algorithm>
#include <cstdlib>
#include <numbers>
#include <ranges>

#include "Classes/Core/BoardConstants.h"
#include "Classes/Core/NodeTags.h"
#include "Classes/Core/OverlapTester.h"
#include "Classes/Core/Sounds.h"
#include "Classes/Gameplay/ScreenGameplay.h"
#include "Classes/Objects/ContainMapBall.h"
#include "Classes/Objects/ReadyBall.h"
#include "engine/Engine.h"

// The measures of the field and the walks over it, which all the rules share.

inline constexpr int kMissionWindowRows = 9;
inline constexpr int kEndlessWindowRows = 15;
// Once the map has scrolled, this share of the row above the window stays in sight.
inline constexpr float kPeekingRowShare = 0.4f;
inline constexpr float kScrollSecondsPerRow = 0.2f;
inline constexpr float kReloadSeconds = 0.2f;
inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
inline constexpr int kPlumesToWin = 6;
inline constexpr int kDragonParts = 5;
inline constexpr int kTileTransparent = 11;

inline constexpr const char* kBonusShotTimer = "shootRemainBall";
inline constexpr const char* kLineCalm = "endless_line_dead_normal";
// By MISSION.
inline constexpr std::array kMissionBanners{"Endless",         "clear_all_top",           "free_the_dragon",
                                            "reach_the_score", "rescuse_the_baby_dragon", "time_attack"};

// Smaller than a ball, so that a shot can slip through a gap that is one ball wide.
inline float hitRadius() { return 0.8f * _gRadiusBall; }

constexpr int columnsIn(int row) { return ScreenGameplay::kColumns - row % 2; }
constexpr bool isRock(TYPEBALL kind) { return kind == kBall_Rock || kind == kBall_RockBreak; }
constexpr bool isMultiplier(TYPEBALL kind) { return kind >= kBall_X2 && kind <= kBall_X8; }
// These go off when a shot touches them.
constexpr bool isTrigger(TYPEBALL kind) { return kind >= kBall_ExploreRow && kind <= kBall_ChangeColor; }

// From 0 to count - 1.
inline int randomBelow(size_t count) { return static_cast<int>(lrand48() % static_cast<long>(count)); }

inline auto neighboursOf(PointInArray cell) {
    return ScreenGameplay::getSixBallAround(cell.row, cell.column) |
           std::views::filter([](PointInArray around) { return around != PointInArray{}; });
}

template <class Test>
std::optional<PointInArray> ScreenGameplay::findBall(int firstRow, int endRow, Test test) const {
    for (int row = std::max(0, firstRow); row < std::min(endRow, kRows); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Ball* ball = arrayBall[row][column];
            if (!ball->isEmpty() && test(ball, PointInArray{row, column})) return PointInArray{row, column};
        }
    }
    return std::nullopt;
}

template <class Visit>
void ScreenGameplay::forEachBall(int firstRow, int endRow, Visit visit) const {
    findBall(firstRow, endRow, [&](Ball* ball, PointInArray cell) {
        visit(ball, cell);
        return false;
    });
}
