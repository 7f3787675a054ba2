// After every pop, what no longer hangs from the top comes down.

#include "Classes/Effects/ManagerEffectsGlobal.h"
#include "Classes/Gameplay/Rules/Field.h"
#include "Classes/Objects/ScoreOnHole.h"

using namespace engine;

void ScreenGameplay::runCheckFallingBalls() {
    // Several pops may ask for a check while one is waiting; they share it, and its delay isn't
    // started again.
    if (!isRunning(actionCheckFallingBalls)) run(actionCheckFallingBalls);
}

void ScreenGameplay::checkFallingBalls() {
    // This check may ask for the next.
    stop(actionCheckFallingBalls);
    explosionSameBalls = Ball::_haveBallTransparentExplosion = false;
    variableUtility.missStreak = 0;

    // Read before shrinkWindow, so that the comparison further down can tell whether the window
    // has moved up. Outside endless mode a window that starts at row 14 hangs from row 4.
    const int anchor = anchorRow();
    // The whole list is made before any ball is let go, so that each is judged by the same field.
    const std::vector<PointInArray> loose = findLooseBalls();
    if (!loose.empty()) scoreOnHole->show(scoreMultiplier);
    for (PointInArray cell : loose) letGo(cell);
    praise(static_cast<int>(loose.size()));
    shrinkWindow();
    // Balls that hung from the old anchor row alone come into sight as the map scrolls back.
    if (!isEndless() && anchorRow() < anchor && !findLooseBalls().empty()) runCheckFallingBalls();
    checkMission();
}

// A row far enough out of sight counts as the ceiling.
int ScreenGameplay::anchorRow() const { return std::max(0, posAppearStart - (isEndless() ? 2 : 10)); }

// Floods the field from the anchor row through touching balls; a ball that the flood doesn't reach
// is loose. Rows above the anchor are neither searched nor dropped.
std::vector<PointInArray> ScreenGameplay::findLooseBalls() {
    const int anchor = anchorRow();
    supportVisited = {};
    for (int column = 0; column < kColumns; ++column) {
        checkNoFallingBalls(arrayBall[anchor][column], anchor, column, anchor);
    }
    std::vector<PointInArray> loose;
    forEachBall(anchor, posAppearEnd, [&](Ball*, PointInArray cell) {
        if (!supportVisited[cell.row][cell.column]) loose.push_back(cell);
    });
    return loose;
}

void ScreenGameplay::checkNoFallingBalls(Ball* ball, int row, int column, int anchor) {
    // The cell is marked before its neighbours are visited, which ends the recursion where balls
    // form a ring. Stopping at the anchor keeps the search out of the rows above it.
    if (ball->isEmpty() || row < anchor || std::exchange(supportVisited[row][column], true)) return;
    for (PointInArray next : neighboursOf({row, column})) {
        checkNoFallingBalls(ballAt(next), next.row, next.column, anchor);
    }
}

void ScreenGameplay::letGo(PointInArray cell) {
    Ball* ball = ballAt(cell);
    const TYPEBALL kind = ball->getType();
    // Plain and transparent balls come first in the enum and fall as bodies towards the holes.
    if (kind <= kBall_Transparent) {
        dropBall(ball);
    } else if (isDragonPart(kind)) {
        // In other missions the part stays where it is, and so does an animal below.
        if (typeMission == kMission_Dragon) dropDragonPartFree(ball);
    } else if (kind == kBall_Animal) {
        if (typeMission == kMission_RescueAnimal) rescueBabyDragon(ball);
    } else if (kind == kBall_TransparentNoPass) {
        ball->explosion(true);
    } else {
        destroyBallAt(cell);
    }
}

void ScreenGameplay::praise(int ballsFreed) {
    // Each value is also the least number of balls for that praise. The list must run from the
    // highest down, because the first match ends the loop and just one praise is shown.
    for (TYPEEFFECTSHOT shot : {kShot_Excellent, kShot_Perfect, kShot_Good}) {
        if (ballsFreed < shot) continue;
        const Vec2 point{_gMargin.x + _gWorldWidth * 0.17f, winSize.height * 0.35f};
        return ManagerEffectsGlobal::getInstance()->playEffectGoodPerfectExcellentShoot(point, shot);
    }
}
