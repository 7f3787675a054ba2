/*
 * Runs the real window loop on a display that shows nothing and asks the stage to quit after a set
 * number of frames, so that run() returns by itself and the steps and the time taken can be
 * checked.
 */
#include "desktop/WindowLoop.h"

#include <gtest/gtest.h>

#include "Classes/Host/CallJavaFromCHelper.h"
#include "tests/support/Device.h"

using namespace engine;

namespace {

// A display that takes no time at all, and ends the game after some frames.
struct HastyDisplay : SdlDisplay {
    HastyDisplay() : SdlDisplay({"Vossary"}) {}
    void draw(const DrawList&) override {}
    void present() override {
        if (--framesLeft == 0) stage().requestQuit();
    }

    int framesLeft = 32;
};

struct Loop : testing::Test {
    Loop() {
        // SDL reads this when its video starts, so it is set before the display is made.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        platform().display = std::make_unique<HastyDisplay>();
        device.app.prepare();
        device.show(make<Scene>());
    }

    void run() { WindowLoop(device.app, static_cast<SdlDisplay&>(*platform().display), host).run(); }

    Device device;
    StandInHost& host = StandInHost::install();
};

}  // namespace

TEST_F(Loop, DrawsNoMoreThanSixtyFramesASecondWithoutVsync) {
    const auto start = std::chrono::steady_clock::now();
    run();
    // 32 frames at a sixtieth of a second take about 533 ms; the bound leaves some slack.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_GE(stage().stepCount(), 25);
}

TEST_F(Loop, TheGameAndItsMusicStandStillUnderTheIntermission) {
    static_cast<HastyDisplay&>(*platform().display).framesLeft = 5;
    CallJavaFromCHelper::displayRewardInterstitial();
    run();
    // Five frames were presented, yet the game took no step.
    EXPECT_EQ(stage().stepCount(), 0);
    EXPECT_TRUE(device.audio->musicPaused);
}
