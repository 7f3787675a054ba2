#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

class ScreenGameplay;

// Holds every ball of the map, so that moving it scrolls the field.
class ContainMapBall : public engine::Sprite {
public:
    static constexpr float kDriftSpeed = 9;  // of an endless field, in units a second

    explicit ContainMapBall(ScreenGameplay* game);
    static ContainMapBall* create(ScreenGameplay* game);
    static void createAction();
    // From one row's centres to the next row's, in whole units.
    static float rowHeight();

    ScreenGameplay* getGame() const { return game; }
    void setGame(ScreenGameplay* value) { game = value; }
    int getCountMoveUp() const { return countMoveUp; }
    void setCountMoveUp(int value) { countMoveUp = value; }
    float getVelocity() const { return velocity; }
    void setVelocity(float value) { velocity = value; }

    // Ends every move, also the scrolls still waiting, and goes back to kDriftSpeed.
    void reset();
    // Drifts down. Only the scene calls this.
    void update(float dt) override;

    void runActionNotCallBack(engine::Action* action) { run(action); }
    void runActionMoveUpHalfRow() { scrollUp(_actMoveMapUpHalfRow); }
    void runActionMoveUpOneRow() { scrollUp(_actMoveMapUpOneRow); }
    void actionMoveUpDone();
    // ScreenGameplay::implementClearOnTop follows the move.
    void runActionMoveDownFinishGame(engine::Action* action);

private:
    void scrollUp(engine::Action* move);

    static engine::Handle<engine::Action> _actMoveMapUpOneRow, _actMoveMapUpHalfRow;

    ScreenGameplay* game;
    int countMoveUp = 0;  // scrolls still to run, with the running one
    float velocity = 0;
};
