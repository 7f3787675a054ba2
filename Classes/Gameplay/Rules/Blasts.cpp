// The balls that act on others: row, bomb, change colour, make same colour, and the power shot's blast.

#include "Classes/Effects/ManagerEffects.h"
#include "Classes/Gameplay/Rules/Field.h"

using namespace engine;

namespace {

// In ball radii.
constexpr float kBombRadius = 3, kPowerShotRadius = 3.5f, kSameColorRadius = 4;
constexpr float kRecolorSecondsPerUnit = 0.003f;

// A ball counts as soon as its circle overlaps the blast's, even if its middle lies outside. With
// a ball radius of 30, the bomb's circle is 90 wide from its centre.
bool isReached(const Ball* ball, Vec2 centre, float radii) {
    return OverlapTester::overlapCircles(ball->getBoundingCircle(), {centre, radii * _gRadiusBall});
}

}  // namespace

void ScreenGameplay::setOff(PointInArray trigger) {
    switch (ballAt(trigger)->getType()) {
        case kBall_ExploreRow:
            return ballCollisionBallExplosionRow(trigger.row, trigger.column);
        case kBall_Bomb:
            return ballCollisionBallBomb(trigger.row, trigger.column);
        // Any other type lands here too, so callers must pass a cell that really holds a trigger.
        default:
            return ballCollisionBallChangeColor(trigger.row, trigger.column);
    }
}

// Returns 1 only for a plain colour, so the callers' sums count just the balls that score as pops.
// The type is read first because the ball may no longer have it after its explosion.
int ScreenGameplay::destroyBallAt(PointInArray cell) {
    Ball* ball = ballAt(cell);
    const TYPEBALL kind = ball->getType();
    if (kind == kBall_ExploreRow || kind == kBall_Bomb) {
        // A row ball or bomb caught in a blast only starts its own effect here. Its damage comes
        // when that effect ends, in electricDone or bombExplosionDone, so chains run one link
        // after another.
        setOff(cell);
    } else if (kind != kBall_TransparentNoPass && kind != kBall_Animal && !isDragonPart(kind)) {
        ball->explosion(!isRock(kind));
    }
    if (!isPlainColor(kind)) return 0;
    destroyIceAroundBallAt(cell.row, cell.column);
    return 1;
}

void ScreenGameplay::ballCollisionBallChangeColor(int row, int column) {
    arrayBall[row][column]->explosion(true);
    destroyIceAroundBallAt(row, column);
    int popped = 0;
    forEachBall(posAppearStart, posAppearEnd, [&](Ball* ball, PointInArray cell) {
        // Iced balls of the same colour are passed over here, though the ice next to a popped ball
        // is still broken.
        if (ball->getType() != readyBall->getType() || ball->isFrozen()) return;
        ball->explosion(true);
        destroyIceAroundBallAt(cell.row, cell.column);
        ++popped;
    });
    // Comes after the whole loop, so that what hangs loose is judged with every popped ball
    // already gone.
    runCheckFallingBalls();
    scorePops(popped, true);
}

void ScreenGameplay::ballCollisionBallMakeSameColor(int row, int column) {
    Ball* spreader = arrayBall[row][column];
    // Must be set before the loop, since changeColor is given only a delay and not a colour.
    Ball::_typeBallMakeSameColor = readyBall->getType();
    spreader->initBall(readyBall->getType(), false);
    const Vec2 centre = spreader->position();
    forEachBall(posAppearStart - 3, posAppearEnd, [&](Ball* ball, PointInArray) {
        if (!isReached(ball, centre, kSameColorRadius)) return;
        // The delay grows with distance, so the colour spreads outwards: a ball 100 units away
        // changes after 0.3 seconds.
        ball->changeColor(OverlapTester::dist(ball->position(), centre) * kRecolorSecondsPerUnit);
    });
}

void ScreenGameplay::ballCollisionBallExplosionRow(int row, int column) {
    arrayBall[row][column]->explosion(true);
    strikeRow({row, column});
}

void ScreenGameplay::strikeRow(PointInArray cell) {
    // The map is set in by the left margin, so the window's middle is moved back by that much to
    // get map units. With a window of 640 and a margin of 20 it is 300.
    const Vec2 point = ballAt(cell)->position(), rowMiddle{winSize.width / 2 - _gMargin.x, point.y};
    ManagerEffects::getInstance()->playEffectExplosionBallExplosionRow(rowMiddle, point, cell.row);
}

void ScreenGameplay::electricDone(int row) {
    // A negative row stands for no row at all, so nothing is popped or scored.
    if (row < 0) return;
    int popped = 0;
    forEachBall(row, row + 1, [&](Ball* ball, PointInArray cell) {
        // destroyBallAt leaves dragon parts alone, so they have to be struck free here.
        if (isDragonPart(ball->getType())) strikeDragonPartFree(ball);
        popped += destroyBallAt(cell);
    });
    runCheckFallingBalls();
    scorePops(popped, true);
}

void ScreenGameplay::ballCollisionBallBomb(int row, int column) {
    Ball* bomb = arrayBall[row][column];
    bomb->explosion(true);
    ManagerEffects::getInstance()->playEffectExplosionBallBomb(bomb->position());
}

int ScreenGameplay::blastAround(Vec2 centre, float radii) {
    int popped = 0;
    forEachBall(firstRowInReach(), posAppearEnd, [&](Ball* ball, PointInArray cell) {
        if (!isReached(ball, centre, radii)) return;
        // This type is no plain colour, so destroyBallAt would burst it without breaking the ice
        // around it. It is not set off either: caught in a blast, it changes nothing else.
        if (ball->getType() == kBall_ChangeColor) destroyIceAroundBallAt(cell.row, cell.column);
        popped += destroyBallAt(cell);
    });
    runCheckFallingBalls();
    return popped;
}

void ScreenGameplay::bombExplosionDone() {
    scorePops(blastAround(ManagerEffects::getInstance()->getPosExplosionBallBomb(), kBombRadius), true);
}

void ScreenGameplay::ballPowerShootExplosion() {
    // The ready ball moves in window units and the map's balls in map units. blastAround compares
    // against the latter, so the place is converted first.
    ManagerEffects::getInstance()->playEffectExplosionBallPowerShoot(inMap(readyBall->position()));
    // The saved type is handed over once and cleared at the same time, so it cannot be restored a
    // second time.
    restoreShooter(std::exchange(typeBallRestore, kBall_None));
}

void ScreenGameplay::powerShootExplosionDone() {
    const Vec2 centre = ManagerEffects::getInstance()->getPositionExplosionBallPowerShoot();
    // The balls the shot killed on its way are added to those of its blast, and the count is
    // cleared for the next shot. With 4 on the way and 7 in the blast, 11 are scored.
    scorePops(blastAround(centre, kPowerShotRadius) + std::exchange(variableUtility.powerShotKillCount, 0), false);
}
