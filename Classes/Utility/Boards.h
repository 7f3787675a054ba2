#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

// What the boards and buttons of every scene are made of.

inline constexpr float kSceneFade = 0.5f;

// Adds `child` with its anchor at these fractions of the parent's size.
template <class T>
T* addAt(engine::Node* parent, T* child, engine::Vec2 fraction, int z = 0) {
    child->setPosition(parent->size().at(fraction.x, fraction.y));
    return parent->addChild(child, z);
}

// The two frames of a button: "btn_ok" stands for "btn_ok_normal.png" and "btn_ok_press.png", and the variant "1"
// for "btn_ok_normal1.png" and "btn_ok_press1.png".
struct ButtonLook {
    std::string stem;
    std::string variant = "";
};
engine::Button* makeButton(const ButtonLook& look, int tag, engine::Button::Handler handler);
void setLook(engine::Button* button, const ButtonLook& look);

struct BoardButton {
    ButtonLook look;
    int tag;
    engine::Vec2 fraction;  // of the board's size
    engine::Button::Handler handler;
};
// A hidden board, with its centre at these fractions of the layer.
engine::Sprite* addBoard(engine::Node* layer, const std::string& frame, int z, engine::Vec2 fraction = {0.5f, 0.5f});
engine::Menu* addMenu(engine::Node* board, const std::vector<BoardButton>& buttons, int z = 0);

engine::Action* makeBoardPopIn();
engine::Action* makeButtonJelly();
// Runs a clone of `jelly` on each visible button.
void wobble(engine::Menu* menu, const engine::Action* jelly);

// Text in the game's TrueType lettering.
engine::Label* makeLettering(const std::string& text, int size);

// A list row as large as its button, which stands at its centre.
engine::Node* makeListRow(const ButtonLook& look);
// The gold board's list, tagged kTagGoldList, whose one item is the reward video.
engine::ListView* addGoldList(engine::Node* board, engine::ListView::Listener listener);
void setVideoItemAvailable(engine::ListView* goldList, bool available);
