#pragma once

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/NodeTags.h"
#include "tests/support/Device.h"

// A device in the hands of a player who finds his way about the menus.
class Player : public Device {
public:
    using Device::Device;

    // Waits out the change of scene, and says whether it led to a T.
    template <class T>
    bool arrivesAt() {
        return waitUntil([this] { return layer<T>() && !engine::stage().isChangingScene(); }, 10);
    }

    // As a win leaves the record: this level is unlocked, and the fox is still at the one before.
    void unlock(int level) {
        MyDataUser::getInstance()->setLevelCompleted(level);
        MyDataUser::getInstance()->setPosMCAtLevel(level - 1);
    }

    // Waits until that button can be pressed, as it does not while a sub-menu unfolds.
    void pressWhenShown(int tag) {
        waitUntil([&] { return button(tag); }, 5);
        press(tag);
    }

    engine::ScrollView* scrollView() const {
        for (engine::Node* node : shownNodes()) {
            if (auto* view = dynamic_cast<engine::ScrollView*>(node)) return view;
        }
        return nullptr;
    }

    // Level numbers are also the tags of other buttons, so this looks on the map alone.
    engine::Button* levelButton(int level) const {
        for (engine::Node* node : scrollView()->content()->children()) {
            if (dynamic_cast<engine::Menu*>(node)) return node->child<engine::Button>(level);
        }
        return nullptr;
    }

    engine::Sprite* fox() const { return scrollView()->content()->child<engine::Sprite>(kTagCharacter); }
};
