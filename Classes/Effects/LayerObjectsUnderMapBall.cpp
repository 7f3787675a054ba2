/*
 * Places hatchlings under animal balls, at half size and in a random colour, through one shared
 * layer that forgets itself when destroyed.
 */
#include "Classes/Effects/LayerObjectsUnderMapBall.h"

using namespace engine;

LayerObjectsUnderMapBall* LayerObjectsUnderMapBall::_instance = nullptr;

LayerObjectsUnderMapBall::~LayerObjectsUnderMapBall() {
    if (_instance == this) _instance = nullptr;
}

LayerObjectsUnderMapBall* LayerObjectsUnderMapBall::create(ScreenGameplay* game) {
    // A second call returns the layer of the first, still tied to the first game.
    if (!_instance) _instance = make<LayerObjectsUnderMapBall>(game);
    return _instance;
}

BabyDragon* LayerObjectsUnderMapBall::createObejctUnderBallAnimal(Vec2 point) {
    BabyDragon* dragon = addChild(BabyDragon::create());
    dragon->setPosition(point);
    dragon->setScale(0.5f);
    dragon->setColorDragon(BabyDragon::randomColor());
    dragon->idle();
    return dragon;
}
