#pragma once

#include "engine/scene/Node.h"

class ScreenGameplay;

// Holds the glows that are drawn over map balls. The scene keeps it on the map container.
class LayerObjectsAboveMapBall : public engine::Node {
public:
    explicit LayerObjectsAboveMapBall(ScreenGameplay* game) : game(game) {}
    ~LayerObjectsAboveMapBall() override;

    static LayerObjectsAboveMapBall* create(ScreenGameplay* game);
    static LayerObjectsAboveMapBall* getInstance() { return _instance; }
    ScreenGameplay* getGame() const { return game; }

    engine::Node* createObjectAboveBallImmortal(engine::Vec2 point);
    engine::Node* createObjectAboveBallMakeSameColor(engine::Vec2 point);

private:
    engine::Node* addGlow(const char* movement, engine::Vec2 point, float scale);

    static LayerObjectsAboveMapBall* _instance;

    ScreenGameplay* game;
};
