/*
 * Places looping or single glow movements over map balls, through one layer that is reachable from
 * anywhere while it lives. Both public makers go through addGlow() and differ only in movement and
 * scale.
 */
#include "Classes/Effects/LayerObjectsAboveMapBall.h"

#include "engine/animation/Armature.h"

using namespace engine;

LayerObjectsAboveMapBall* LayerObjectsAboveMapBall::_instance = nullptr;

LayerObjectsAboveMapBall::~LayerObjectsAboveMapBall() {
    // Only the registered layer clears the pointer, so destroying another one leaves it valid.
    if (_instance == this) _instance = nullptr;
}

LayerObjectsAboveMapBall* LayerObjectsAboveMapBall::create(ScreenGameplay* game) {
    // While a layer exists it is returned as it is, and `game` is ignored.
    if (!_instance) _instance = make<LayerObjectsAboveMapBall>(game);
    return _instance;
}

Node* LayerObjectsAboveMapBall::createObjectAboveBallImmortal(Vec2 point) {
    return addGlow("effect_ball_immortal", point, 1);
}

Node* LayerObjectsAboveMapBall::createObjectAboveBallMakeSameColor(Vec2 point) {
    return addGlow("effect_ball_makesamecolor", point, 0.5f);
}

Node* LayerObjectsAboveMapBall::addGlow(const char* movement, Vec2 point, float scale) {
    auto* glow = addChild(make<Armature>("GeneralAnimation"));
    glow->setPosition(point);
    glow->setScale(scale);
    glow->play(movement);
    return glow;
}
