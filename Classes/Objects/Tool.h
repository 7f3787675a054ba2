#pragma once

#include "Classes/Objects/ToolTable.h"
#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

class ScreenGameplay;

// A tool button of the bottom bar. The scene adds its count label, as the child kTagToolNumber.
class Tool : public engine::Sprite {
public:
    Tool(ScreenGameplay* game, engine::Vec2 position, TYPETOOL type);
    static Tool* create(ScreenGameplay* game, engine::Vec2 position, TYPETOOL type);
    static void createActions();

    ScreenGameplay* getGame() const { return game; }
    void setGame(ScreenGameplay* value) { game = value; }
    TYPETOOL getType() const { return type; }
    void setType(TYPETOOL value) { type = value; }
    engine::Sprite* getChoose() const { return chosenLook; }
    void setChoose(engine::Sprite* value) { chosenLook = value; }
    engine::Sprite* getDisable() const { return disable; }
    void setDisable(engine::Sprite* value) { disable = value; }
    bool isChosen() const { return chosenLook->isVisible(); }

    int getNumber() const { return number; }
    // Outside an endless run this also stores the count.
    void setNumber(int count);
    // Takes the tool up, or puts it down when it is up. True when it is now chosen.
    bool choose();
    void disChoose();
    void moveDownDoneWithNumberZero();

private:
    engine::Sprite* addOverlay(const char* frameName, int z, int tag);
    static engine::Handle<engine::Action>& loopOf(TYPETOOL type);

    static engine::Handle<engine::Action> _actHammer, _actSpecialStar, _actExploreRow, _actBomb, _actChangeColor;

    int number = 0;
    engine::Vec2 restPos, raisedPos;
    ScreenGameplay* game;
    TYPETOOL type;
    engine::Sprite* chosenLook;
    engine::Sprite* disable;
};
