#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

class ScreenGameplay;

// The blow that is shown where the player taps with the hammer tool.
class Hammer : public engine::Sprite {
public:
    explicit Hammer(ScreenGameplay* game);
    static Hammer* create(ScreenGameplay* game);

    ScreenGameplay* getGame() const { return game; }
    void setGame(ScreenGameplay* value) { game = value; }

    void hit(engine::Vec2 point);

private:
    void animationHitDone() { setVisible(false); }

    engine::Handle<engine::Action> hitAnimation;
    ScreenGameplay* game;
};
