#include "desktop/StandInHost.h"

#include <gmock/gmock.h>

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/NodeTags.h"
#include "Classes/Host/CallJavaFromCHelper.h"
#include "Classes/Menus/ScreenChooseLevel.h"
#include "tests/support/Device.h"

using namespace engine;
using namespace testing;

namespace {

// The endless map, which has both the free-gold button and the leaderboard's.
struct StandIn : Test {
    void SetUp() override { launch(); }
    void TearDown() override { EXPECT_THAT(device->warnings, IsEmpty()); }

    void launch() {
        device.emplace(DeviceOptions{.dataFolder = folder.path});
        host = &StandInHost::install();
        device->launchWithoutMenus();
        device->show(ScreenChooseLevel::scene(false, false, false));
        wait(0.1f);
    }

    void wait(float seconds) {
        for (float time = 0; time < seconds; time += stage().stepInterval()) {
            host->advance(stage().stepInterval());
            device->step();
        }
    }

    void click(int tag) {
        const Button* button = device->button(tag);
        ASSERT_NE(button, nullptr);
        const Touch touch{0, button->worldBox().centre()};
        host->touchBegan(touch);
        host->touchEnded(touch);
        wait(0.1f);
    }

    std::string textOnBoard() const {
        for (const Node* part : host->overlay()->children().back()->children()) {
            if (auto* label = dynamic_cast<const Label*>(part)) return label->text();
        }
        return "";
    }

    TemporaryFolder folder;
    std::optional<Device> device;
    StandInHost* host = nullptr;
};

}  // namespace

TEST_F(StandIn, TheIntermissionPaysOnlyWhenWatchedOutAndTheNextIsReadyEitherWay) {
    click(kTagFreeCoin);
    wait(4.5f);
    host->backPressed();
    wait(6);
    EXPECT_FALSE(host->holdsGame());
    EXPECT_EQ(MyDataUser::getInstance()->getGold(), 10);
    ASSERT_NE(device->layer<ScreenChooseLevel>(), nullptr) << "Escape went on to the game";

    click(kTagFreeCoin);
    host->advance(60);
    click(kTagHighscore);
    wait(4.3f);
    EXPECT_TRUE(host->holdsGame());
    EXPECT_EQ(textOnBoard(), "1");
    wait(0.5f);
    EXPECT_EQ(host->overlay(), nullptr);
    EXPECT_TRUE(device->showsText("11"));
    EXPECT_NE(device->button(kTagFreeCoin), nullptr);
}

TEST_F(StandIn, TheLeaderboardKeepsTheBestScoreSubmitted) {
    click(kTagHighscore);
    EXPECT_EQ(textOnBoard(), "No score yet");
    click(kTagFreeCoin);
    EXPECT_EQ(host->overlay(), nullptr) << "a click closes the board and does nothing else";

    for (const int score : {300, 4200, 900}) CallJavaFromCHelper::submitScore(score);
    launch();
    click(kTagHighscore);
    EXPECT_EQ(textOnBoard(), "4200");
}

TEST_F(StandIn, ANoticeGoesByItselfAndLeavesTheGamePlayable) {
    CallJavaFromCHelper::shareFacebook();
    wait(2);
    EXPECT_NE(host->overlay(), nullptr);
    wait(2);
    EXPECT_EQ(host->overlay(), nullptr);

    CallJavaFromCHelper::openURL("market://details?id=a.b");
    EXPECT_NE(host->overlay(), nullptr);
    click(kTagFreeCoin);
    EXPECT_TRUE(host->holdsGame());
}
