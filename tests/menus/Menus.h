#pragma once

#include <gmock/gmock.h>

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/NodeTags.h"
#include "Classes/Menus/ScreenChooseLevel.h"
#include "Classes/Menus/ScreenStart.h"
#include "tests/support/Player.h"
#include "tests/support/Writes.h"

inline constexpr engine::Size kScreenShapes[] = {{576, 1024}, {1080, 2400}, {768, 1024}};

inline MyDataUser& record() { return *MyDataUser::getInstance(); }

// A player with short cuts into the menus. Any warning fails the test.
class Menus : public Player {
public:
    using Player::Player;
    ~Menus() { EXPECT_THAT(writes::besideFaults(warnings), testing::IsEmpty()); }

    void openHome() {
        if (!engine::stage().scene()) launchWithoutMenus();
        show(ScreenStart::scene());
    }

    // The three ways onto the map: from the home menu in either mode, and by the win board's next button.
    void openWorld() { openMap(false, true); }
    void openEndless() { openMap(false, false); }
    void openWorldByNext() { openMap(true, true); }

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
