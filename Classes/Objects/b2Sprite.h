#pragma once

#include <box2d/box2d.h>

#include "engine/scene/Sprite.h"

class ScreenGameplay;

inline constexpr float kPtmRatio = 48;  // design units to the metre

inline b2Vec2 toMetres(engine::Vec2 units) { return {units.x / kPtmRatio, units.y / kPtmRatio}; }
inline engine::Vec2 toUnits(b2Vec2 metres) { return {metres.x * kPtmRatio, metres.y * kPtmRatio}; }

// A board object that may have a physics body. The body belongs to its world.
class b2Sprite : public engine::Sprite {
public:
    b2Sprite(ScreenGameplay* game, int tag);

    // The object that a body belongs to; null for the walls and the ground.
    static b2Sprite* of(b2Body* body) { return reinterpret_cast<b2Sprite*>(body->GetUserData().pointer); }

    b2Body* getBody() const { return body; }
    void setBody(b2Body* value) { body = value; }
    ScreenGameplay* getGame() const { return game; }
    void setGame(ScreenGameplay* value) { game = value; }

    // Moves the body along with the picture.
    virtual void setSpritePosition(engine::Vec2 position);
    // Takes the body's place and angle. Only the scene calls this.
    void update(float dt) override;
    // Also parks the body at the origin, asleep.
    void hide();
    virtual void reset() {}

protected:
    void createBody(b2World& world, b2BodyDef definition, const b2FixtureDef& fixture);

    b2Body* body = nullptr;
    ScreenGameplay* game;
};
