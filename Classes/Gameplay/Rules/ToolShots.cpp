// The flights of the four tool balls and of the power shot.

#include "Classes/Effects/ManagerEffects.h"
#include "Classes/Gameplay/Rules/Field.h"

using namespace engine;

namespace {

// The piercing shots reach a little past the top row's centres, so that they take that row too.
constexpr float kPierceOvershoot = 5;

// Given to findHit as its test, this names the kinds that the power shot flies through without
// touching. The star passes multipliers as well.
bool isSparedByPowerShot(TYPEBALL kind) {
    return kind == kBall_TransparentNoPass || isDragonPart(kind) || kind == kBall_Animal;
}

bool isSparedByStar(TYPEBALL kind) { return isSparedByPowerShot(kind) || isMultiplier(kind); }

// A tool ball pops these and flies on.
bool isFlimsy(TYPEBALL kind) { return kind == kBall_Transparent || kind == kBall_Tornado; }

}  // namespace

bool ScreenGameplay::pierce(PointInArray hit, int& killCount) {
    // The kind is read before the ball is destroyed. An immortal ball ends the flight; after any
    // other the shot goes on, with its kills added to the running count.
    const bool stops = ballAt(hit)->getType() == kBall_Immortal;
    killCount += destroyBallAt(hit);
    return stops;
}

bool ScreenGameplay::hasPiercedTop() const { return readyBall->position().y > ceilingY() + kPierceOvershoot; }

void ScreenGameplay::checkCollisionBallSpecialStarShoot(float) {
    // The star does not bounce: touching a side wall ends its flight at once, without a look for a
    // hit in that step.
    if (wallTouched(readyBall->getBoundingCircle()) == 0) {
        const auto hit = findHit(isSparedByStar);
        if (!(hit ? pierce(*hit, variableUtility.starKillCount) : hasPiercedTop())) return;
    }
    endToolShot();
    // The kills of the whole flight are scored together, and the count goes back to zero for the
    // next star.
    scorePops(std::exchange(variableUtility.starKillCount, 0), true);
}

void ScreenGameplay::checkCollisionBallPowerShoot(float) {
    bounceOffWalls();
    const auto hit = findHit(isSparedByPowerShot);
    if (hit) readyBall->firstCollision();
    if (hit ? pierce(*hit, variableUtility.powerShotKillCount) : hasPiercedTop()) ballPowerShootExplosion();
}

std::optional<PointInArray> ScreenGameplay::popFlimsyBalls(PointInArray first) {
    std::optional<PointInArray> hit = first;
    // Each pass looks again in the row of the first ball only. The loop relies on explosion(true)
    // taking the ball out of the search at once, or the same ball would be found again. An empty
    // result means that nothing solid was behind, and the callers let the shot fly on.
    while (hit && isFlimsy(ballAt(*hit)->getType())) {
        ballAt(*hit)->explosion(true);
        hit = findTouched(readyBall->position(), first.row, first.row + 1);
    }
    return hit;
}

void ScreenGameplay::checkCollisionBallExploreRowShoot(float) {
    bounceOffWalls();
    if (const auto touched = findHit()) {
        const auto hit = popFlimsyBalls(*touched);
        if (!hit) return;
        // The row that is struck is the one where the shot would have come to rest, which can
        // differ from the row of the ball it hit.
        if (const auto cell = attachCellBeside(*hit)) strikeRow(*cell);
        // Read after the strike, so that the choice below rests on what the strike has left in
        // this cell.
        const TYPEBALL kind = ballAt(*hit)->getType();
        if (isRock(kind)) ballAt(*hit)->explosion(true);
        if (kind == kBall_ExploreRow || kind == kBall_Bomb) setOff(*hit);
    } else if (const auto cell = attachCellAtCeiling()) {
        playSound("sound/sound_ball_explorerow_explosion.wav");
        strikeRow(*cell);
    } else if (!isAboveMap()) {
        return;
    }
    endToolShot();
}

void ScreenGameplay::checkCollisionBallBombShoot(float) {
    bounceOffWalls();
    const auto touched = findHit();
    // A solid ball or the ceiling sets the bomb off. A shot that met only flimsy balls flies on,
    // and one that has left the map at the top ends without a blast.
    if (touched ? popFlimsyBalls(*touched).has_value() : isAtCeiling()) {
        if (!touched) playSound("sound/sound_ball_bomb_explosion.wav");
        ManagerEffects::getInstance()->playEffectExplosionBallBomb(inMap(readyBall->position()));
    } else if (touched || !isAboveMap()) {
        return;
    }
    endToolShot();
}

void ScreenGameplay::checkCollisionBallChangeColorShoot(float dt) {
    bounceOffWalls();
    const auto hit = findHit();
    const TYPEBALL kind = hit ? ballAt(*hit)->getType() : kBall_None;
    if (isFlimsy(kind)) return ballAt(*hit)->explosion(true);
    if (isTrigger(kind)) {
        destroyBallAt(*hit);
    } else if (const auto cell = hit ? attachCellBeside(*hit) : attachCellAtCeiling()) {
        ballCollisionPopularBall(false, dt, cell->row, cell->column);
    } else if (!hit && !isAboveMap()) {
        return;
    }
    endToolShot(/*keepColors=*/hit.has_value());
}

void ScreenGameplay::endToolShot(bool keepColors) {
    // Whatever the shot popped on its way may have held others up. A blast brings its own check.
    if (!ManagerEffects::getInstance()->isBlastPending()) runCheckFallingBalls();
    // The saved colour is cleared before restoreShooter runs. That call can reach putDownTools
    // through loadPowerShotIfDue, which would otherwise put the old colour back over a replacement
    // just chosen.
    restoreShooter(std::exchange(typeBallSaved, kBall_None), keepColors);
}
