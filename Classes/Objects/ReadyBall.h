#pragma once

#include <array>

#include "Classes/Objects/Ball.h"
#include "engine/animation/Particles.h"

struct DATA_POWERSHOOT {
    bool collided = false;  // the power shot has hit its first ball
    float distance = 0;     // flown since then
};

// The ball in the shooter. It has no body, and flies by its own velocity.
class ReadyBall : public Ball {
public:
    // White, then the plain colours in the order of TYPEBALL.
    using Trails = std::array<engine::Handle<engine::Particles>, kPlainColorCount + 1>;

    ReadyBall(ScreenGameplay* game, engine::Vec2 restPosition);
    static ReadyBall* create(ScreenGameplay* game, engine::Vec2 restPosition);

    engine::Vec2 getOriginalPos() const { return originalPos; }
    void setOriginalPos(engine::Vec2 value) { originalPos = value; }
    engine::Vec2 getVelocity() const { return velocity; }
    void setVelocity(engine::Vec2 value) { velocity = value; }
    bool getReady() const { return ready; }
    void setReady(bool value) { ready = value; }
    DATA_POWERSHOOT getDataPowerShoot() const { return dataPowerShoot; }
    void setDataPowerShoot(DATA_POWERSHOOT value) { dataPowerShoot = value; }

    // The owner adds the trails to its layer, below the ball.
    const Trails& getTrails() const { return trails; }
    engine::Particles* getEffectFollowBall() const { return trails[kBall_None]; }
    void setEffectFollowBall(engine::Particles* value) { trails[kBall_None] = value; }
    engine::Particles* getEffectFollowBallRed() const { return trails[kBall_Red]; }
    void setEffectFollowBallRed(engine::Particles* value) { trails[kBall_Red] = value; }
    engine::Particles* getEffectFollowBallYellow() const { return trails[kBall_Yellow]; }
    void setEffectFollowBallYellow(engine::Particles* value) { trails[kBall_Yellow] = value; }
    engine::Particles* getEffectFollowBallPurple() const { return trails[kBall_Purple]; }
    void setEffectFollowBallPurple(engine::Particles* value) { trails[kBall_Purple] = value; }
    engine::Particles* getEffectFollowBallGreen() const { return trails[kBall_Green]; }
    void setEffectFollowBallGreen(engine::Particles* value) { trails[kBall_Green] = value; }
    engine::Particles* getEffectFollowBallBlue() const { return trails[kBall_Blue]; }
    void setEffectFollowBallBlue(engine::Particles* value) { trails[kBall_Blue] = value; }

    void initBall(TYPEBALL kind, bool frozen) override;
    void shoot(engine::Vec2 launchVelocity);
    void update(float dt) override;
    void firstCollision();
    // Back in the shooter, at rest and empty.
    void reset() override;
    bool isFlying() const { return velocity != engine::Vec2{}; }
    bool canBeChange() const { return !isFlying() && isPlainColor(getType()); }

private:
    engine::Particles* currentTrail = nullptr;
    engine::Vec2 originalPos, velocity;
    bool ready = true;
    Trails trails;
    DATA_POWERSHOOT dataPowerShoot;
};
