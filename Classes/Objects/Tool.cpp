/*
 * Runs a tool button through its states: lowered, raised when chosen, and disabled at a count of
 * zero. The visibility of the two overlays is the state itself, which choose and isChosen read.
 * createActions has to fill the shared loops before a tool is chosen, and setNumber needs the
 * count label to be in place.
 */
#include "Classes/Objects/Tool.h"

#include "Classes/Effects/Animations.h"
#include "Classes/Gameplay/ScreenGameplay.h"
#include "engine/scene/Label.h"

using namespace engine;

namespace {
constexpr Vec2 kRise{0, 21};
constexpr float kMoveSeconds = 0.5f;
}  // namespace

Handle<Action> Tool::_actHammer, Tool::_actSpecialStar, Tool::_actExploreRow, Tool::_actBomb, Tool::_actChangeColor;

Tool::Tool(ScreenGameplay* game, Vec2 position, TYPETOOL type)
    : Sprite(toolInfo(type).normalFrame),
      restPos(position),
      raisedPos(position + kRise),
      game(game),
      type(type),
      chosenLook(addOverlay("blank.png", 1, kTagToolChoose)),
      disable(addOverlay(toolInfo(type).disabledFrame, 2, kTagToolDisable)) {
    setPosition(restPos);
    chosenLook->setVisible(false);
}

Tool* Tool::create(ScreenGameplay* game, Vec2 position, TYPETOOL type) { return make<Tool>(game, position, type); }

Sprite* Tool::addOverlay(const char* frameName, int z, int tag) {
    auto* overlay = addChild(make<Sprite>(frameName), z, tag);
    overlay->setAnchor({0, 0});
    return overlay;
}

Handle<Action>& Tool::loopOf(TYPETOOL type) {
    const std::array loops{&_actHammer, &_actSpecialStar, &_actExploreRow, &_actBomb, &_actChangeColor};
    // The list must keep the order of TYPETOOL from kTool_Hammer on; at() throws for a type
    // outside it.
    return *loops.at(type - kTool_Hammer);
}

void Tool::createActions() {
    for (const ToolInfo& tool : kTools) {
        shareAction(loopOf(tool.type), framesForever(tool.loopFormat, tool.loopFrames, tool.secondsPerFrame));
    }
}

void Tool::setNumber(int count) {
    number = std::max(count, 0);
    // The count is set first, because disChoose reads it to decide whether the buy button follows.
    // A tool that is not raised returns from there at once.
    if (number == 0) disChoose();
    disable->setVisible(number == 0);
    // The count of an endless run stays out of the stored one.
    if (game->getTypeMission() != kMission_Endless) toolInfo(type).storeCount(number);
    child<Label>(kTagToolNumber)->setText(std::to_string(number));
}

bool Tool::choose() {
    if (disable->isVisible()) return false;
    if (isChosen()) {
        disChoose();
        return false;
    }
    chosenLook->setVisible(true);
    stopAllActions();
    // The loop and the rise run side by side.
    run(loopOf(type));
    run(act::moveTo(kMoveSeconds, raisedPos));
    return true;
}

void Tool::disChoose() {
    if (!isChosen()) return;
    chosenLook->setVisible(false);
    stopAllActions();  // which brings the normal frame back
    Action* drop = act::moveTo(kMoveSeconds, restPos);
    // At zero the buy button waits until the tool is down again, half a second later.
    run(number > 0 ? drop : act::sequence({drop, act::call([this] { moveDownDoneWithNumberZero(); })}));
}

void Tool::moveDownDoneWithNumberZero() { game->showButtonBuyToolBall(type); }
