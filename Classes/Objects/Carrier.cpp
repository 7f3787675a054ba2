/*
 * Moves a flying armature and the ball hung on it, turns it at the side walls and parks it once it
 * is wholly above the top. takeOff() and idle() are a pair: each undoes the other's pausing,
 * visibility and flag.
 */
#include "Classes/Objects/Carrier.h"

#include "Classes/Core/BoardConstants.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace {

// A small window has fewer pixels than design units, and a carrier must not vanish while it can be seen.
float topLine() { return std::max<float>(_gWorldHeight, stage().size().height); }

}  // namespace

Circle Carrier::getBoundingCircleBall() const { return {ball->worldPosition(), _gRadiusBall}; }

void Carrier::hangBall(Vec2 offset) {
    ball = Ball::create(game, false);
    ball->setSpritePosition(offset);
    ball->addAllTo(this);
}

void Carrier::takeOff(Vec2 heading, float unitsPerSecond) {
    resume();
    setVisible(true);
    flying = true;
    direction = heading;
    speed = unitsPerSecond;
}

void Carrier::idle() {
    setVisible(false);
    pause();
    flying = false;
    direction = {};
    speed = 0;
}

void Carrier::update(float dt) {
    Armature::update(dt);
    if (!flying) return;
    setPosition(position() + direction * speed * dt);

    const Vec2 half = size().centre();
    // The sign is set, not flipped, so a carrier still past the wall at the next step keeps
    // heading inwards instead of jittering.
    if (position().x - half.x < _gMargin.x) direction.x = std::abs(direction.x);
    if (position().x + half.x > _gMargin.x + _gWorldWidth) direction.x = -std::abs(direction.x);
    if (position().y - half.y > topLine()) {
        // Parking first clears flying, so onPassedTop() runs once for each flight.
        idle();
        onPassedTop();
    }
}
