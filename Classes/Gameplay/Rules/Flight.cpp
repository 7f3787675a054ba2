// What every shot does in the air, and how a plain one ends.

#include "Classes/Gameplay/Rules/Field.h"
#include "Classes/Objects/BabyDragonCarrayBall.h"
#include "Classes/Objects/Bat.h"

using namespace engine;

namespace {

constexpr float kAttachReachInRadii = 6;
constexpr float kSwallowSeconds = 0.7f;

bool hitsCarrier(const Ball* shot, const Carrier* carrier) {
    return carrier->canBeHit() &&
           OverlapTester::overlapCircles(shot->getBoundingCircle(), carrier->getBoundingCircleBall());
}

}  // namespace

// Picks the collision rules by what is loaded; kinds without a case of their own fly as plain
// shots.
void ScreenGameplay::flyShot(float dt) {
    switch (readyBall->getType()) {
        case kBall_SpecialStar:
            return checkCollisionBallSpecialStarShoot(dt);
        case kBall_ExploreRow:
            return checkCollisionBallExploreRowShoot(dt);
        case kBall_Bomb:
            return checkCollisionBallBombShoot(dt);
        case kBall_ChangeColor:
            return checkCollisionBallChangeColorShoot(dt);
        case kBall_PowerShoot:
            return checkCollisionBallPowerShoot(dt);
        default:
            return checkCollisionBallPopularShoot(dt);
    }
}

int ScreenGameplay::wallTouched(const Circle& circle) const {
    // The margin is added to the radius, so the walls are the edges of the play area and not of
    // the window. With a radius of 30 and a margin of 20, a centre at 45 touches the left wall and
    // gives -1.
    const float x = circle.getCenter().x, reach = circle.getRadius() + _gMargin.x;
    return x - reach < 0 ? -1 : x + reach > winSize.width ? 1 : 0;
}

void ScreenGameplay::bounceOffWalls() {
    const int side = wallTouched(readyBall->getBoundingCircle());
    if (side == 0) return;
    playSound("sound/sound_ball_collision_wall.wav");
    const Vec2 velocity = readyBall->getVelocity();
    // The direction is set from the wall and not just reversed, so a shot that still overlaps the
    // wall in the next step isn't turned back into it. At the left wall -350.6 becomes 350.
    readyBall->setVelocity({-side * std::trunc(std::abs(velocity.x)), velocity.y});
}

// Gives the first touching ball by row and column, which need not be the nearest. Kinds accepted
// by passes are flown through; without passes each ball stops the shot.
std::optional<PointInArray> ScreenGameplay::findTouched(Vec2 point, int firstRow, int endRow, KindTest passes) const {
    const Circle shot{inMap(point), hitRadius()};
    return findBall(firstRow, endRow, [&](const Ball* ball, PointInArray) {
        return OverlapTester::overlapCircles(shot, ball->getBoundingCircle(shot.getRadius())) &&
               !(passes && passes(ball->getType()));
    });
}

std::optional<PointInArray> ScreenGameplay::findHit(KindTest passes) const {
    return findTouched(readyBall->position(), firstRowInReach(), posAppearEnd, passes);
}

// Returns the closest empty cell less than six radii from the shot, or nothing. Of two cells
// equally far away the earlier in the list wins.
std::optional<PointInArray> ScreenGameplay::nearestFreeCell(std::span<const PointInArray> cells) const {
    std::optional<PointInArray> choice;
    float best = kAttachReachInRadii * _gRadiusBall;
    for (PointInArray cell : cells) {
        // A neighbour off the grid comes as the default PointInArray and must be dropped before
        // ballAt uses it as an index.
        if (cell == PointInArray{} || !ballAt(cell)->isEmpty()) continue;
        const float distance = OverlapTester::dist(readyBall->position(), inWindow(ballAt(cell)));
        if (distance >= best) continue;
        best = distance;
        choice = cell;
    }
    return choice;
}

std::optional<PointInArray> ScreenGameplay::attachCellBeside(PointInArray hit) const {
    return nearestFreeCell(getSixBallAround(hit.row, hit.column));
}

float ScreenGameplay::ceilingY() const { return winSize.height - _gRadiusBall - _gMargin.y; }

bool ScreenGameplay::isAtCeiling() const {
    // The lower of the two heights counts, so a field whose top row hangs below the window's upper
    // edge can still be reached there.
    return posAppearStart <= 1 && readyBall->position().y > std::min(ceilingY(), rowY(0));
}

// Lets a shot stick to row 0 with no ball beside it, which attachCellBeside can't do as it starts
// from a ball that was hit.
std::optional<PointInArray> ScreenGameplay::attachCellAtCeiling() const {
    if (!isAtCeiling()) return std::nullopt;
    std::array<PointInArray, kColumns> topRow;
    for (int column = 0; column < kColumns; ++column) topRow[column] = {0, column};
    return nearestFreeCell(topRow);
}

bool ScreenGameplay::isAboveMap() const { return readyBall->position().y > rowY(firstRowInReach()); }

void ScreenGameplay::checkCollisionBallPopularShoot(float dt) {
    bounceOffWalls();
    const auto hit = findHit();
    // Both branches return true when the shot is over. On false it keeps flying and is tested
    // again in the next step.
    if (hit ? strikeWithPlainShot(*hit, dt) : endsWithoutHit(dt)) {
        readyBall->reset();
        startThrowPrepareBallToReadyBall(kReloadSeconds);
    }
}

// A transparent ball pops and lets the shot pass; all other hits end it. With no free cell near
// the ball that was hit, the shot is lost and counts as idle.
bool ScreenGameplay::strikeWithPlainShot(PointInArray hit, float dt) {
    Ball* ball = ballAt(hit);
    if (ball->getType() == kBall_Transparent) {
        ball->explosion(true);
        return false;
    }
    if (isTrigger(ball->getType())) {
        setOff(hit);
    } else if (ball->getType() == kBall_Tornado) {
        swallowShot(ball);
    } else if (const auto cell = attachCellBeside(hit)) {
        ballCollisionPopularBall(true, dt, cell->row, cell->column);
    } else {
        checkAfterIdleShot();
    }
    return true;
}

// Runs when no ball of the field was touched. The carriers come before the ceiling, so a shot that
// meets both counts as a hit on the carrier.
bool ScreenGameplay::endsWithoutHit(float dt) {
    if (checkCollisionBallPopularWithBallBat()) {
        bat->wasHit();
    } else if (checkCollisionBallPopularWithBallBabyDragonCarry()) {
        babyDragonCarrayBall->wasHit();
    } else if (const auto cell = attachCellAtCeiling()) {
        // Returns at once because the shot joins the field here; the idle check below is for shots
        // that leave nothing behind.
        ballCollisionPopularBall(true, dt, cell->row, cell->column);
        return true;
    } else if (!isAboveMap()) {
        // Still below the top of the rows in reach, so the shot flies on.
        return false;
    }
    checkAfterIdleShot();
    return true;
}

bool ScreenGameplay::checkCollisionBallPopularWithBallBat() const { return hitsCarrier(readyBall, bat); }

bool ScreenGameplay::checkCollisionBallPopularWithBallBabyDragonCarry() const {
    return hitsCarrier(readyBall, babyDragonCarrayBall);
}

// A transparent ball that the shot popped on its way may have held others up.
void ScreenGameplay::checkAfterIdleShot() {
    Ball::_haveBallTransparentExplosion ? runCheckFallingBalls() : checkGameOver();
}

void ScreenGameplay::swallowShot(Ball* tornado) {
    playSound("sound/sound_ball_fall_in_tornado.wav");
    // Read while the shot still has its kind: the caller resets the ball as soon as this strike
    // returns.
    const std::string& frame = Ball::flyingFrameNameOf(readyBall->getType());
    // The picture is a child of the tornado, so it goes where the tornado goes, and the tag is how
    // tornadoAttractBallDone finds it.
    Sprite* swallowed = tornado->addChild(make<Sprite>(frame), 2, kTagAttractedBall);
    swallowed->run(act::moveTo(kSwallowSeconds, tornado->size().centre()));
    swallowed->run(act::scaleTo(kSwallowSeconds, 0.2f));
    // Not the tornado's own action: that would end if it burst meanwhile, and leave the picture in its cell.
    swallowed->run(act::after(kSwallowSeconds, [this, tornado] { tornadoAttractBallDone(tornado); }));
    checkAfterIdleShot();
    endStreak();
}

// Clears all the pictures with the tag, so if two shots fell in shortly after each other, the
// first timer removes both.
void ScreenGameplay::tornadoAttractBallDone(Node* tornado) {
    while (Node* swallowed = tornado->child(kTagAttractedBall)) swallowed->removeFromParent();
}
