/*
 * Flies the shooter's ball by adding its velocity to its position at each update, with a particle
 * trail that follows it. shoot starts the flight and picks the trail, firstCollision starts the
 * measuring of a power shot, and reset brings the ball back to rest.
 */
#include "Classes/Objects/ReadyBall.h"

#include "Classes/Gameplay/ScreenGameplay.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr float kPowerShotReach = 216;  // how far it ploughs on after its first hit

constexpr std::array kTrailColors{"white", "red", "yellow", "purple", "green", "blue"};

}  // namespace

ReadyBall::ReadyBall(ScreenGameplay* game, Vec2 restPosition) : Ball(game, false), originalPos(restPosition) {
    setSpritePosition(originalPos);
    for (size_t i = 0; i < trails.size(); ++i) {
        trails[i] = make<Particles>(format("particle/particle_ball_%s.plist", kTrailColors[i]));
        // The trails stay silent until shoot restarts one of them.
        trails[i]->stopEmitting();
    }
}

ReadyBall* ReadyBall::create(ScreenGameplay* game, Vec2 restPosition) { return make<ReadyBall>(game, restPosition); }

void ReadyBall::initBall(TYPEBALL kind, bool frozen) {
    // Compared before Ball::initBall, while getType still gives the old kind. The same kind again
    // does not change the effect.
    if (kind != getType()) game->changeEffectReadyBall(kind);
    Ball::initBall(kind, frozen);
}

void ReadyBall::shoot(Vec2 launchVelocity) {
    velocity = launchVelocity;
    ready = false;
    // Plain colours index their own trail; every other kind takes the white one at kBall_None.
    currentTrail = trails[isPlainColor(getType()) ? getType() : kBall_None];
    currentTrail->setPosition(position());
    currentTrail->restart();
}

void ReadyBall::update(float dt) {
    setPosition(position() + velocity * dt);
    Ball::update(dt);
    // Distance counts only after the first hit. At 1080 units a second, the 216 units last 0.2 s.
    if (getType() == kBall_PowerShoot && dataPowerShoot.collided) {
        dataPowerShoot.distance += velocity.length() * dt;
        if (dataPowerShoot.distance >= kPowerShotReach) game->ballPowerShootExplosion();
    }
    if (currentTrail && currentTrail->isEmitting()) currentTrail->setPosition(position());
}

void ReadyBall::firstCollision() {
    // Later hits must not set the distance back to 0.
    if (!dataPowerShoot.collided) dataPowerShoot = {true, 0};
}

void ReadyBall::reset() {
    initBall(kBall_None, false);
    setSpritePosition(originalPos);
    velocity = {};
    ready = true;
    dataPowerShoot = {};
    if (currentTrail) currentTrail->stopEmitting();
}
