#pragma once

#include <optional>

#include "Classes/Core/NodeTags.h"
#include "Classes/Gameplay/ScreenGameplay.h"
#include "Classes/Utility/Boards.h"

// What the frame and the boards of the gameplay scene are laid out with.

// Within one layer, what is added later draws on top.
enum GameplayLayer { kLayerBackdrop, kLayerField, kLayerTopBar, kLayerHud, kLayerBoards };

inline constexpr engine::Vec2 kTopMiddle{0.5f, 1}, kBottomMiddle{0.5f, 0}, kLeftMiddle{0, 0.5f}, kRightMiddle{1, 0.5f};
inline constexpr engine::Vec2 kMiddle{0.5f, 0.5f};

inline constexpr float kDesignHeight = 1024;
// The top edge of the holes' board, and of the cover that lies over it.
inline constexpr float kHoleBoardTop = 168.7f;

inline constexpr const char* kWhiteFont = "bmfont/bmfont_02.fnt";
inline constexpr const char* kScoreFont = "bmfont/bmfont_03.fnt";

// How a node starts out. Its anchor and scale stay its own unless they are given.
struct Placing {
    engine::Vec2 at;
    std::optional<engine::Vec2> anchor = {};
    std::optional<float> scale = {};
    int z = 0;
    std::optional<int> tag = {};
    bool visible = true;
};

template <class T>
T* put(engine::Node* parent, T* node, const Placing& placing) {
    node->setPosition(placing.at);
    if (placing.anchor) node->setAnchor(*placing.anchor);
    if (placing.scale) node->setScale(*placing.scale);
    if (placing.tag) node->setTag(*placing.tag);
    if (!placing.visible) node->setVisible(false);
    return parent->addChild(node, placing.z);
}

inline engine::Sprite* putPicture(engine::Node* parent, const std::string& frame, const Placing& placing) {
    return put(parent, engine::make<engine::Sprite>(frame), placing);
}

inline engine::Armature* putAnimation(engine::Node* parent, const std::string& name, const Placing& placing) {
    return put(parent, engine::make<engine::Armature>(name), placing);
}

inline engine::Label* putText(engine::Node* parent, const char* font, const char* text, const Placing& placing) {
    return put(parent, engine::make<engine::BitmapLabel>(font, text), placing);
}

inline engine::Button::Handler handledBy(ScreenGameplay* scene, void (ScreenGameplay::*method)(engine::Node*)) {
    return [=](engine::Button* sender) { (scene->*method)(sender); };
}
