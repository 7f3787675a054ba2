/*
 * Builds a fixed obstacle in the world from getWorld(), a circle or a box as the flag says.
 */
#include "Classes/Objects/BallTest.h"

#include "Classes/Core/BoardConstants.h"
#include "Classes/Core/NodeTags.h"
#include "Classes/Gameplay/ScreenGameplay.h"

using namespace engine;

BallTest::BallTest(ScreenGameplay* game, bool peg) : b2Sprite(game, kTagBallBody) {
    setFrame(peg ? "testball.png" : "bar.png");
    // Both shapes live outside the branches, since the fixture keeps only a pointer that
    // createBody() still needs.
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fixture;
    if (peg) {
        circle.m_radius = _gRadiusBall / 10 / kPtmRatio;
        fixture.shape = &circle;
    } else {
        // SetAsBox() wants half extents, taken from the picture set above.
        const b2Vec2 half = toMetres(size().centre());
        box.SetAsBox(half.x, half.y);
        fixture.shape = &box;
    }
    fixture.density = 10;
    fixture.friction = 0.4f;
    fixture.restitution = 0.3f;
    // The empty definition keeps Box2D's default, a static body.
    createBody(*game->getWorld(), {}, fixture);
}

BallTest* BallTest::create(ScreenGameplay* game, bool peg) { return make<BallTest>(game, peg); }
