#pragma once

#include <gmock/gmock.h>

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/NodeTags.h"
#include "Classes/Menus/ScreenChooseLevel.h"
#include "Classes/Menus/ScreenStart.h"
#include "tests/support/Device.h"

inline constexpr engine::Size kScreenShapes[] = {{576, 1024}, {1080, 2400}, {768, 1024}};

inline MyDataUser& record() { return *MyDataUser::getInstance(); }

// A device in the hands of a player who finds his way about the menus. Any warning fails the test.
class Menus : public Device {
public:
    using Device::Device;
    ~Menus() { EXPECT_THAT(warnings, testing::IsEmpty()); }

    // Waits out the change of scene, and says whether it led to a T.
    template <class T>
    bool arrivesAt() {
        return waitUntil([this] { return layer<T>() && !engine::stage().isChangingScene(); }, 10);
    }

    void openHome() {
        if (!engine::stage().scene()) launchWithoutMenus();
        show(ScreenStart::scene());
    }

    // The three ways onto the map: from the home menu in either mode, and by the win board's next button.
    void openWorld() { openMap(false, true); }
    void openEndless() { openMap(false, false); }
    void openWorldByNext() { openMap(true, true); }

    // As a win leaves the record: this level is unlocked, and the fox is still at the one before.
    void unlock(int level) {
        record().setLevelCompleted(level);
        record().setPosMCAtLevel(level - 1);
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

    // The picture of each board that is open, without "board_" and ".png"; empty when none is.
    std::string openBoards() const {
        std::string names;
        for (engine::Node* node : engine::stage().scene()->children().front()->children()) {
            const auto* sprite = dynamic_cast<engine::Sprite*>(node);
            if (!sprite || !sprite->isVisible() || !sprite->frame()->name.starts_with("board_")) continue;
            const std::string& name = sprite->frame()->name;
            names += name.substr(6, name.size() - 10);
        }
        return names;
    }

    bool offersLevel(int level) const {
        return openBoards().starts_with("map_mission") && showsText(engine::format("L%i", level));
    }

private:
    void openMap(bool showMissionOnArrival, bool isWorld) {
        openHome();
        show(ScreenChooseLevel::scene(false, showMissionOnArrival, isWorld));
    }
};
