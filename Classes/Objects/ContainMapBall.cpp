/*
 * Scrolls the field by moving the node that holds it: a steady drift in update(), and timed moves
 * up that run one after another until countMoveUp reaches zero.
 */
#include "Classes/Objects/ContainMapBall.h"

#include "Classes/Core/BoardConstants.h"
#include "Classes/Effects/Animations.h"
#include "Classes/Gameplay/ScreenGameplay.h"

using namespace engine;

Handle<Action> ContainMapBall::_actMoveMapUpOneRow, ContainMapBall::_actMoveMapUpHalfRow;

ContainMapBall::ContainMapBall(ScreenGameplay* game) : Sprite("blank.png"), game(game) {}

ContainMapBall* ContainMapBall::create(ScreenGameplay* game) { return make<ContainMapBall>(game); }

// Rows of touching circles lie radius times the square root of 3 apart. A radius of 20 gives
// 34.64, rounded up to 35.
float ContainMapBall::rowHeight() { return std::ceil(_gRadiusBall * 1.7320509f); }

void ContainMapBall::createAction() {
    shareAction(_actMoveMapUpOneRow, act::moveBy(0.2f, {0, rowHeight()}));
    shareAction(_actMoveMapUpHalfRow, act::moveBy(0.12f, {0, _gRadiusBall}));
}

void ContainMapBall::reset() {
    stopAllActions();
    countMoveUp = 0;
    velocity = kDriftSpeed;
}

void ContainMapBall::update(float dt) { setPosition(position() - Vec2{0, velocity * dt}); }

void ContainMapBall::scrollUp(Action* move) {
    run(act::sequence({move->clone(), act::call([this] { actionMoveUpDone(); })}));
}

// Each finished scroll, half row or whole, takes one off: 3 becomes 2 and starts another row, 1
// becomes 0 and stops. The floor of 0 covers a scroll that was run without being counted.
void ContainMapBall::actionMoveUpDone() {
    countMoveUp = std::max(countMoveUp - 1, 0);
    if (countMoveUp > 0) runActionMoveUpOneRow();
}

void ContainMapBall::runActionMoveDownFinishGame(Action* action) {
    run(act::sequence({action, act::call([this] { game->implementClearOnTop(); })}));
}
