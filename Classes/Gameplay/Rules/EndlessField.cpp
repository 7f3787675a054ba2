// The endless field: it drifts down to the danger line, and is topped up with a block of new rows as it is cleared.

#include "Classes/Effects/ManagerEffects.h"
#include "Classes/Gameplay/Rules/Weights.h"
#include "Classes/Objects/BabyDragonCarrayBall.h"
#include "Classes/Objects/Bat.h"

using namespace engine;

namespace {

// Heights in the window. A field that has been cleared far back hurries down to where play is.
constexpr float kDeadLineY = 325, kDangerY = 415, kHurryAboveY = 600;
constexpr float kHurrySpeed = 40;
constexpr int kRefillAtRows = 20;
constexpr int kPickyDraws = 3;
constexpr int kColorUnlocks = 2;  // the bat brings these before any object
constexpr const char* kLineAlarmed = "endless_line_dead_dangerous";

// From `from` up to, but without, `to`.
int randomCount(int from, int to) { return to > from ? from + randomBelow(to - from) : from; }

// A refill scatters its special balls over all its rows but the last, and the table places no more than fit there.
constexpr int cellsAbove(int rows) { return rows == 0 ? 0 : columnsIn(rows - 1) + cellsAbove(rows - 1); }
// Scattering runs over rows 0 to kBlockRows - 2, hence the argument. cellsAbove(3), for one, gives
// three full rows less the one cell that row 1 lacks.
static_assert(DataEndless::kMostBallsPerRefill == cellsAbove(ScreenGameplay::kBlockRows - 1));

}  // namespace

// The field moves first, so that its speed, the look of the line and the end of the game are all
// judged by where the rows stand in this step.
void ScreenGameplay::stepEndless(float dt) {
    containMapBall->update(dt);
    bat->update(dt);
    babyDragonCarrayBall->update(dt);
    // Ends the hurry that followEndlessField started, once the row after the last one is at 600 or
    // lower.
    if (rowY(posAppearEnd) <= kHurryAboveY) containMapBall->setVelocity(ContainMapBall::kDriftSpeed);
    checkToChangeNoticeOfLineEndless();
    checkGameOverEndless();
}

float ScreenGameplay::fieldBottomY() const { return rowY(posAppearEnd - 1) - _gRadiusBall; }

void ScreenGameplay::checkToChangeNoticeOfLineEndless() {
    // The alarm starts at the height itself: a field bottom at 416 is calm and one at 415 alarmed,
    // 90 units before checkGameOverEndless ends the game at 325.
    const char* look = fieldBottomY() <= kDangerY ? kLineAlarmed : kLineCalm;
    // This runs in each step, so the animation is started just when the look has to change.
    if (armatureLineDead->movementName() != look) armatureLineDead->play(look);
}

void ScreenGameplay::checkGameOverEndless() {
    if (fieldBottomY() <= kDeadLineY) showAdsBeforeGameOver();
}

void ScreenGameplay::followEndlessField() {
    if (rowY(posAppearEnd) > kHurryAboveY) containMapBall->setVelocity(kHurrySpeed);
    // A refill numbers the rows anew, so it waits for the check that follows a blast still to come.
    if (posAppearEnd <= kRefillAtRows && !ManagerEffects::getInstance()->isBlastPending()) moveArrayBallOnTop();
    // Worked out after the refill, which raises posAppearEnd. With 24 rows the window starts at
    // row 9, with 12 at row 0.
    posAppearStart = std::max(0, posAppearEnd - kEndlessWindowRows);
}

TYPEBALL ScreenGameplay::randomTypeBallNormal() const { return drawByPercent(variableUtilityEndless.colorWeights); }

void ScreenGameplay::drawEndlessTiles() {
    arrayTileGid = {};
    for (int row = 0; row < numberRows; ++row) {
        for (int column = 0; column < columnsIn(row); ++column) {
            const TYPEBALL kind = randomTypeBallNormal();
            // The other kinds serve as their own tile numbers; transparent balls have a separate
            // one.
            arrayTileGid[row][column] = kind == kBall_Transparent ? kTileTransparent : kind;
        }
    }
}

// Reuses the lower of the two ball pools as the new top block, so no ball is created and the rows
// of that pool must be cleared by now. An old row r becomes row r + kBlockRows, which relies on
// kBlockRows being even: otherwise odd and even rows, and with them the column counts, would
// change places.
void ScreenGameplay::moveArrayBallOnTop() {
    const DataEndlessBallX2X4X8 tuning = DataEndless::getInstance()->getDataEndlessBallX2X4X8();
    // With waveAppear at 3, the first two refills leave the multiplier weights as they are; the
    // third sets them, and so does each one after it.
    if (++variableUtilityEndless.endlessBlockCount >= tuning.waveAppear) {
        variableUtilityEndless.xBallWeights = {
            {kBall_X2, tuning.x2PercentAppear}, {kBall_X4, tuning.x4PercentAppear}, {kBall_X8, tuning.x8PercentAppear}};
    }
    endWobble();
    // The pool that holds row 0 now goes below, and the other one goes on top.
    arrayBall[0] == poolMapBallA[0] ? stackBlocks(poolMapBallB, poolMapBallA) : stackBlocks(poolMapBallA, poolMapBallB);
    posAppearEnd += kBlockRows;

    for (int row = 0; row < kBlockRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            Ball* ball = arrayBall[row][column];
            // An odd row is one cell short, so its last column is filled with kBall_None and
            // counts as empty.
            const TYPEBALL kind = column < columnsIn(row) ? randomTypeBallNormal() : kBall_None;
            ball->initBall(isPlainColor(kind) ? colorOfSlot(kind, variableUtility.colorShift) : kind, false);
            // The block lay under the rows that stay and has to end up over them, which is a climb
            // of two blocks, or kRows rows.
            ball->setSpritePosition(ball->position() + Vec2{0, kRows * ContainMapBall::rowHeight()});
            ball->initBallMotorJoint();
        }
    }
    // The three passes share the same rows, so a later one can replace what an earlier one placed.
    // The end row is left out, so the row that meets the old field keeps its first draw.
    generateBallXOnMap(0, kBlockRows - 1);
    generateBallSkillOnMap(0, kBlockRows - 1);
    generateBallObjectOnMap(0, kBlockRows - 1);
}

// Prefers a plain ball without ice, so that one special ball seldom replaces another.
PointInArray ScreenGameplay::randomPositionBallInMapBall(int from, int to, int& tries) const {
    // Needs from and to to differ, since randomBelow divides by their distance. The caller starts
    // tries at 0.
    while (true) {
        const int row = from + randomBelow(std::abs(to - from));
        const PointInArray cell{row, randomBelow(columnsIn(row))};
        // Draws one to three must hit a plain ball without ice; the fourth is taken whatever it
        // hits, which also ends the loop on a block with no such ball.
        if (++tries > kPickyDraws || (isPlainColor(ballAt(cell)->getType()) && !ballAt(cell)->isFrozen())) return cell;
    }
}

void ScreenGameplay::scatterBall(TYPEBALL kind, int from, int to) {
    if (kind == kBall_None) return;
    int tries = 0;
    Ball* ball = ballAt(randomPositionBallInMapBall(from, to, tries));
    // Ice is no kind of ball but a state: it freezes the ball in the cell, which keeps its colour.
    // A ball that isn't plain gives way to a frozen one of a random colour.
    if (kind != kBall_Ice) return ball->initBall(kind, false);
    if (isPlainColor(ball->getType())) return ball->initBall(ball->getType(), true);
    // Colour slots count from 1, while randomBelow counts from 0.
    ball->initBall(colorOfSlot(randomBelow(kPlainColorCount) + 1, variableUtility.colorShift), true);
}

void ScreenGameplay::generateBallNormalOnMap(TYPEBALL_NORMAL colour, int from, int to) {
    forEachBall(from, to, [&](Ball* ball, PointInArray) {
        // At 30 percent the draws 0 to 29 pass, for each plain ball on its own. Recoloured balls
        // keep their ice.
        if (!isPlainColor(ball->getType()) || randomBelow(100) >= colour.percent) return;
        ball->initBall(colorOfSlot(colour.kind, variableUtility.colorShift), ball->isFrozen());
    });
}

void ScreenGameplay::generateBallXOnMap(int from, int to) {
    const int count = DataEndless::getInstance()->getDataEndlessBallX2X4X8().numberOfTimeAppear;
    for (int i = 0; i < count; ++i) scatterBall(drawByPercent(variableUtilityEndless.xBallWeights), from, to);
}

void ScreenGameplay::checkScoreEndless() {
    // Kept until the next score check, so a refill uses the band found here and doesn't look at
    // the score itself.
    variableUtilityEndless.skillBand = DataEndless::getInstance()->getDataEndlessBallSkillOnMap(score);
}

void ScreenGameplay::generateBallSkillOnMap(int from, int to) {
    const DataEndlessBallSkillOnMap& band = variableUtilityEndless.skillBand;
    // A required score of 0 marks that no band applies yet.
    if (band.requiredScore == 0) return;
    // The upper bound is left out: from 2 to 5 gives 2, 3 or 4, and equal bounds give that number.
    const int count = randomCount(band.numberFrom, band.numberTo);
    for (int i = 0; i < count; ++i) scatterBall(drawByPercent(band.typesAndPercents), from, to);
}

void ScreenGameplay::generateBallObjectOnMap(int from, int to) {
    std::vector<TYPEBALL_NORMAL> weights;
    for (const TYPEBALL_OBJECT& object : variableUtilityEndless.objectUnlocks | std::views::drop(kColorUnlocks)) {
        // Objects are taken to unlock in list order, so the first locked one ends the search.
        if (!object.unlocked) break;
        weights.push_back({object.kind, 0});
    }
    // Also keeps the division below from meeting a count of 0.
    if (weights.empty()) return;
    // Whole percents: three objects get 33 each, 99 in all.
    for (TYPEBALL_NORMAL& weight : weights) weight.percent = 100 / static_cast<int>(weights.size());
    const DataEndlessBallObjectsOnMap tuning = DataEndless::getInstance()->getDataEndlessBallObjectsOnMap();
    const int count = randomCount(tuning.numberObjectsOnMapFrom, tuning.numberObjectsOnMapTo);
    for (int i = 0; i < count; ++i) scatterBall(drawByPercent(weights), from, to);
}
