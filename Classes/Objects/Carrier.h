#pragma once

#include "Classes/Core/Circle.h"
#include "Classes/Objects/Ball.h"
#include "engine/animation/Armature.h"

// Something that flies up across an endless board with a ball below it, bouncing off the walls.
class Carrier : public engine::Armature {
public:
    ScreenGameplay* getGame() const { return game; }
    void setGame(ScreenGameplay* value) { game = value; }
    Ball* getBall() const { return ball; }
    void setBall(Ball* value) { ball = value; }
    bool isFlying() const { return flying; }
    bool canBeHit() const { return flying && !ball->isEmpty(); }
    // In the window.
    Circle getBoundingCircleBall() const;

    // Starts the wings and hangs the ball below. Called once, after create().
    virtual void initBall() = 0;
    // Takes off from where it stands.
    virtual void startFly(TYPEBALL kind, engine::Vec2 heading, float unitsPerSecond) = 0;
    // A shot has hit the ball. The carrier flies on, empty.
    virtual void wasHit() = 0;
    // Parks it, hidden and paused.
    void idle();
    // The stage calls this at every step, and the scene once more during play; the tuned speeds count on both.
    void update(float dt) override;

protected:
    Carrier(ScreenGameplay* game, const std::string& armatureName) : Armature(armatureName), game(game) {}

    void hangBall(engine::Vec2 offset);
    void takeOff(engine::Vec2 heading, float unitsPerSecond);
    virtual void onPassedTop() {}

    ScreenGameplay* game;
    Ball* ball = nullptr;
    bool flying = false;

private:
    engine::Vec2 direction;
    float speed = 0;
};
