/*
 * Ties a picture to a Box2D body, with the scene in design units and the world in metres.
 * setSpritePosition moves both, and update copies the body's place and angle to the picture.
 */
#include "Classes/Objects/b2Sprite.h"

using namespace engine;

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

b2Sprite::b2Sprite(ScreenGameplay* game, int tag) : game(game) { setTag(tag); }

void b2Sprite::createBody(b2World& world, b2BodyDef definition, const b2FixtureDef& fixture) {
    // This is the pointer that of() reads back.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body = world.CreateBody(&definition);
    body->CreateFixture(&fixture);
}

void b2Sprite::setSpritePosition(Vec2 position) {
    setPosition(position);
    if (body) body->SetTransform(toMetres(position), body->GetAngle());
}

void b2Sprite::update(float) {
    if (!body) return;
    setPosition(toUnits(body->GetPosition()));
    // Box2D turns counter-clockwise in radians and the sprite clockwise in degrees, hence the
    // minus sign.
    setRotation(-body->GetAngle() * kDegreesPerRadian);
}

void b2Sprite::hide() {
    setVisible(false);
    if (!body) return;
    body->SetLinearVelocity(b2Vec2_zero);
    body->SetAngularVelocity(0);
    body->SetTransform(b2Vec2_zero, 0);
    body->SetAwake(false);
}
