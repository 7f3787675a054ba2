#pragma once

#include "Classes/Objects/BabyDragon.h"

class ScreenGameplay;

// Holds the hatchlings that are drawn under the animal balls. The scene keeps it on the map container.
class LayerObjectsUnderMapBall : public engine::Node {
public:
    explicit LayerObjectsUnderMapBall(ScreenGameplay* game) : game(game) {}
    ~LayerObjectsUnderMapBall() override;

    static LayerObjectsUnderMapBall* create(ScreenGameplay* game);
    static LayerObjectsUnderMapBall* getInstance() { return _instance; }
    ScreenGameplay* getGame() const { return game; }

    BabyDragon* createObejctUnderBallAnimal(engine::Vec2 point);

private:
    static LayerObjectsUnderMapBall* _instance;

    ScreenGameplay* game;
};
