// A shot settles into its cell, and pops the group that it completes.

#include "Classes/Gameplay/Rules/Field.h"
#include "Classes/Objects/Plume.h"

using namespace engine;

namespace {

// The landed ball counts towards this number, so a shot that joins two linked balls of its colour
// makes 3 and pops.
constexpr size_t kLeastGroup = 3;
constexpr float kPopSecondsPerUnit = 0.0015f;

}  // namespace

// Tries the outcomes in a fixed order: triggers, colour spreaders, a completed group, a shot
// broken on rock, and last a ball that stays. A trigger ends the landing before the shot's colour
// is put into the cell, so no group is sought and the streak is left alone.
void ScreenGameplay::ballCollisionPopularBall(bool match, float dt, int row, int column) {
    const PointInArray cell{row, column};
    initActivedBallInMap(cell, dt);
    const bool hitRock = crackRocksAround(cell);
    if (setOffTriggersAround(cell)) return;

    Ball* ball = ballAt(cell);
    ball->initBall(readyBall->getType(), readyBall->isFrozen());
    if (match && spreadColorAround(cell)) {
        if (hitRock) runCheckFallingBalls();
        return stayInCell(cell);
    }
    if (match) {
        // findSameBall takes balls already listed as visited, so leftovers from an earlier shot
        // would block the search and be popped with this group.
        sameBall.clear();
        findSameBall(ball, ball->getType(), row, column);
        if (sameBall.size() >= kLeastGroup) return popGroup();
    }

    if (hitRock) {
        ball->explosion(false);
        runCheckFallingBalls();
    } else {
        playSound("sound/sound_ball_collision_ball.wav");
        // A miss that takes missStreak from 0 to 1 is silent; the next one makes it 2 and is
        // heard.
        if (match && isSoundOn() && ++variableUtility.missStreak > 1) playVoice("sound/sound_mc_ohoh.wav");
        destroyIceAroundBallAt(row, column);
        stayInCell(cell);
    }
    if (match) endStreak();
}

// Each neighbour's kind is read just before its own turn, so it shows what act did to the earlier
// ones. The result tells whether act ran at least once.
template <class Act>
bool ScreenGameplay::actOnNeighbours(PointInArray cell, KindTest applies, Act act) {
    bool any = false;
    for (PointInArray around : neighboursOf(cell)) {
        if (!applies(ballAt(around)->getType())) continue;
        act(around);
        any = true;
    }
    return any;
}

bool ScreenGameplay::crackRocksAround(PointInArray cell) {
    return actOnNeighbours(cell, isRock, [this](PointInArray rock) { ballAt(rock)->explosion(true); });
}

bool ScreenGameplay::setOffTriggersAround(PointInArray cell) {
    return actOnNeighbours(cell, isTrigger, [this](PointInArray trigger) { setOff(trigger); });
}

bool ScreenGameplay::spreadColorAround(PointInArray cell) {
    return actOnNeighbours(
        cell, [](TYPEBALL kind) { return kind == kBall_MakeSameColor; },
        [this](PointInArray spreader) { ballCollisionBallMakeSameColor(spreader.row, spreader.column); });
}

void ScreenGameplay::destroyIceAroundBallAt(int row, int column) {
    actOnNeighbours({row, column}, isPlainColor, [this](PointInArray around) {
        if (ballAt(around)->isFrozen()) ballAt(around)->destroyIce();
    });
}

void ScreenGameplay::stayInCell(PointInArray cell) {
    ballAt(cell)->effectLight();
    if (typeMission == kMission_ClearOnTop && cell.row == 0 && !variableUtility.levelFinished) {
        arrayPlume[cell.column]->hide();
        showPlumeCount(Plume::_numberPlumeShow);
    }
    // posAppearEnd is the first row past the window: at 12, a ball in row 11 still fits and one in
    // row 12 makes the window grow.
    if (cell.row >= posAppearEnd) growWindow();
    checkAfterIdleShot();
}

// A depth-first flood fill in which sameBall is both the result and the record of visited balls.
// The ball must be listed before the recursion, or two neighbours of one colour would call each
// other without end.
void ScreenGameplay::findSameBall(Ball* ball, TYPEBALL kind, int row, int column) {
    // The row goes into x and the column into y, and popGroup reads them back in that order.
    const BindingBall member{ball, Vec2(row, column)};
    if (ball->getType() != kind || std::ranges::find(sameBall, member) != sameBall.end()) return;
    sameBall.push_back(member);
    for (PointInArray next : neighboursOf({row, column})) findSameBall(ballAt(next), kind, next.row, next.column);
}

// The pops spread outward from the impact.
void ScreenGameplay::popGroup() {
    explosionSameBalls = true;
    for (const auto& [ball, cell] : sameBall) {
        ball->explosion(OverlapTester::dist(readyBall->position(), inWindow(ball)) * kPopSecondsPerUnit);
        destroyIceAroundBallAt(static_cast<int>(cell.x), static_cast<int>(cell.y));
    }
    scorePops(static_cast<int>(sameBall.size()), true);
}
