#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

class ScreenGameplay;

// The feather that marks an emptied cell of the top row in the clear-the-top mission.
class Plume : public engine::Sprite {
public:
    explicit Plume(ScreenGameplay* game);
    static Plume* create(ScreenGameplay* game);
    static void createAction();

    // `withFlight` also sends a feather to the mission icon.
    void show(bool withFlight);
    void hide();

    static int _numberPlumeShow;       // starts at one a column, as the scene's plumes are visible when made
    static int _numberPlumeShowTempt;  // what _numberPlumeShow was after the last show()

private:
    static engine::Handle<engine::Action> _animWaver;

    ScreenGameplay* game;
};
