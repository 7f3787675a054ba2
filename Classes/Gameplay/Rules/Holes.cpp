// Balls on their way down, and the holes that they fall into.

#include "Classes/Effects/ManagerEffectsGlobal.h"
#include "Classes/Gameplay/Rules/Field.h"
#include "Classes/Gameplay/Rules/MyContactListener.h"
#include "Classes/Objects/Hole.h"

using namespace engine;

namespace {

constexpr float kDropImpulseY = -2.5f;
// In metres a second.
constexpr float kRestingSpeed = 0.25f, kNudgeUp = 6, kNudgeAside = 3;

}  // namespace

void ScreenGameplay::launchFallingBall(TYPEBALL kind, bool frozen, Vec2 from, Vec2 impulse) {
    Ball* ball = poolBallFalling[poolCursor];
    // The pool is used in a circle, so when it runs out the ball launched longest ago is taken
    // again, even if it is still falling.
    poolCursor = (poolCursor + 1) % kFallingPoolSize;
    b2Body* body = ball->getBody();
    // A reused body still has the speed and spin of its last fall, which would add to the new
    // impulse.
    body->SetLinearVelocity({0, 0});
    body->SetAngularVelocity(0);
    ball->setSpritePosition(from);
    ball->initBall(kind, frozen);
    ball->visible(true);
    body->SetEnabled(true);
    body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

void ScreenGameplay::dropBall(Ball* mapBall) {
    const float side = randomBelow(2) == 0 ? -1 : 1;
    // Whole pushes to a random side: a draw of 0.5 makes 3.5, cut to 3.
    const float push = side * std::trunc(1 + 5 * randomUnit());
    // Launched before the cell is emptied, because the kind is read from it. Ice doesn't fall
    // along.
    launchFallingBall(mapBall->getType(), false, inWindow(mapBall), {push, kDropImpulseY});
    mapBall->initBall(kBall_None, false);
}

// Being visible is what marks a pooled ball as falling, so it is hidden and its body disabled
// together.
void ScreenGameplay::putAway(Ball* fallingBall) {
    fallingBall->visible(false);
    fallingBall->getBody()->SetEnabled(false);
}

const Ball* ScreenGameplay::firstFallingBall() const {
    const auto found = std::ranges::find_if(poolBallFalling, &Ball::isVisible);
    return found == poolBallFalling.end() ? nullptr : *found;
}

void ScreenGameplay::stepFallingBalls(float dt) {
    // The physics world stands still while no ball is falling.
    if (!firstFallingBall()) return;
    stepWorld(*world, dt);
    for (Ball* ball : poolBallFalling) {
        if (!ball->isVisible()) continue;
        ball->update(dt);
        // A crowd can squeeze a ball through a wall, where no hole waits for it.
        if (ball->position().y < -_gRadiusBall) putAway(ball);
    }
}

// Balls can wedge each other between the bars, and no level ends before the last one is in.
void ScreenGameplay::nudgeRestingBalls() {
    for (Ball* ball : poolBallFalling) {
        b2Body* body = ball->getBody();
        // The contact is asked for because a ball in free flight can be just as slow at the top of
        // its arc.
        if (!ball->isVisible() || !body->GetContactList() || body->GetLinearVelocity().Length() > kRestingSpeed)
            continue;
        // Sets the speed outright, so the nudge is the same whatever the ball weighs.
        body->SetLinearVelocity({sharedRandom().between(-kNudgeAside, kNudgeAside), kNudgeUp});
    }
}

void ScreenGameplay::scoreBallsInHoles() {
    // Gathered before any is scored: putting a ball away disables its body, and Box2D then ends
    // the contacts that this loop is walking. The search lets each pair of ball and hole count
    // once, however many contacts it has.
    std::vector<MyDestroyb2Sprite> arrivals;
    for (const MyContact& contact : contactListener->contacts) {
        b2Sprite* hole = contact.tagged(kTagHoleBody);
        if (!hole) continue;
        const MyDestroyb2Sprite arrival{contact.tagged(kTagBallBody), hole};
        if (arrival.sprite && std::ranges::find(arrivals, arrival) == arrivals.end()) arrivals.push_back(arrival);
    }
    if (arrivals.empty()) return;
    // One sound for all the balls that arrive in the same step.
    playSound(randomUnit() < 0.5f ? "sound/sound_ball_drop_in_hole.wav" : "sound/sound_ball_drop_in_hole1.wav");
    for (const auto& [ball, hole] : arrivals) scoreBallInHole(static_cast<Ball*>(ball), static_cast<Hole*>(hole));
}

void ScreenGameplay::scoreBallInHole(Ball* ball, Hole* hole) {
    putAway(ball);
    if (isEndless() && isMultiplier(ball->getType())) {
        // Carries the ball's distance from kBall_X2 over to the score kinds, so both enums must
        // keep the same order.
        doubleFourEightTimeScore(static_cast<TYPE_SCORE>(kScore_X2 + (ball->getType() - kBall_X2)));
    }
    // Worked out after the multiplier is raised, so a multiplier ball already counts by its own
    // factor.
    const int points = hole->getScore() * factorOf(scoreMultiplier);
    ManagerEffectsGlobal::getInstance()->playEffectScoreHole(hole->position(), points, hole->getColorHole());
    increaseScore(points, false);
    if (!hole->getPlayingEffect()) hole->effectLight();
}
