// The map gives way to an impact: an unseen ball rams the balls around it, and their joints pull them back.

#include "Classes/Gameplay/Rules/Field.h"
#include "Classes/Gameplay/Rules/MyContactListener.h"

using namespace engine;

namespace {

constexpr int kReach = 3;  // cells to either side and upward; one row downward
constexpr float kRunUpSteps = 3;
constexpr float kImpulsePerUnit = 10;

}  // namespace

void ScreenGameplay::initActivedBallInMap(PointInArray cell, float dt) {
    endWobble();
    forEachBall(cell.row - kReach, cell.row + 2, [&](Ball* ball, PointInArray at) {
        if (std::abs(at.column - cell.column) > kReach || ball->getType() == kBall_Tornado) return;
        wobbleBalls.push_back(ball);
        ball->getBody()->SetEnabled(true);
        ball->getBody()->SetAwake(true);
    });

    const Vec2 step = readyBall->getVelocity() * dt, impulse = step * kImpulsePerUnit;
    b2Body* ram = impactProxyBall->getBody();
    impactProxyBall->setSpritePosition(inMap(readyBall->position() - step * kRunUpSteps));
    ram->SetEnabled(true);
    ram->SetLinearVelocity({0, 0});
    ram->SetAngularVelocity(0);
    ram->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
    logLine("force X = %f", impulse.x);
    logLine("force Y = %f", impulse.y);
}

void ScreenGameplay::stepWobble(float dt) {
    if (wobbleBalls.empty()) return;
    stepWorld(*worldContainer, dt);
    for (Ball* ball : wobbleBalls) ball->update(dt);
    if (std::ranges::none_of(wobbleBalls, &b2Body::IsAwake, &Ball::getBody)) endWobble();
}

// The ram gives one push, and is taken away once it has touched a ball.
void ScreenGameplay::sweepImpactProxy(float dt) {
    variableUtility.proxyContactTimer += dt;
    if (variableUtility.proxyContactTimer < 2 * dt) return;
    variableUtility.proxyContactTimer = 0;
    const auto isPush = [](const MyContact& contact) {
        return contact.tagged(kTagImpactProxy) && contact.tagged(kTagBallBody);
    };
    if (std::ranges::any_of(contactListenerContainer->contacts, isPush)) impactProxyBall->getBody()->SetEnabled(false);
}

void ScreenGameplay::endWobble() {
    impactProxyBall->getBody()->SetEnabled(false);
    for (Ball* ball : wobbleBalls) {
        // A ball that is stopped in mid-swing would stay beside its cell.
        const auto* joint = static_cast<const b2MotorJoint*>(ball->getMotorJoint());
        const Vec2 home = toUnits(groundBodyContainer->GetWorldPoint(joint->GetLinearOffset()));
        ball->getBody()->SetEnabled(false);
        ball->getBody()->SetAwake(false);
        ball->setSpritePosition({std::round(home.x), std::round(home.y)});
    }
    wobbleBalls.clear();
}
