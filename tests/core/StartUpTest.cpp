/*
 * Launches the game on frames of several shapes to check the design size, then tests the geometry
 * of circles and the spacing of spoken lines.
 */
#include <gmock/gmock.h>

#include "Classes/Core/BoardConstants.h"
#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/OverlapTester.h"
#include "Classes/Core/SimpleAudioEngineCustom.h"
#include "Classes/Core/Sounds.h"
#include "tests/support/Device.h"

using engine::Size;

// The height is 576 times the frame's height over its width: 576 * 2400 / 1080 = 1280.
// _gWorldHeight, however, is the frame's own height.
TEST(StartUp, TheDesignIs576WideAndFollowsTheShapeOfTheFrame) {
    for (const auto& [frame, height] :
         {std::pair<Size, float>{{1080, 1920}, 1024}, {{1080, 2400}, 1280}, {{768, 1024}, 768}}) {
        Device device{{.frame = frame}};
        device.launch();
        EXPECT_EQ(engine::stage().size(), (Size{576, height}));
        EXPECT_EQ(_gWorldHeight, frame.height);
        EXPECT_EQ(_gMargin, (engine::Vec2{24, 57}));
        EXPECT_THAT(device.host->calls, testing::ElementsAre("loadRewardInterstitial()"));
        EXPECT_NE(engine::stage().scene(), nullptr);
    }
}

// Two radii of 24 touch at a distance of 48, which still counts as overlapping, whereas a point
// exactly 24 away is outside.
TEST(Circles, TouchingIsOverlappingButTheRimIsOutside) {
    const Circle ball(0, 0, 24);
    EXPECT_TRUE(OverlapTester::overlapCircles(ball, {48, 0, 24}));
    EXPECT_FALSE(OverlapTester::overlapCircles(ball, {48.001f, 0, 24}));
    EXPECT_TRUE(OverlapTester::pointInCircle(ball, {0, 23.999f}));
    EXPECT_FALSE(OverlapTester::pointInCircle(ball, {0, 24}));
    EXPECT_EQ(OverlapTester::dist({1, 1}, {4, 5}), 5);
}

// The lines come at 0, 0.5 and 1 second, so the middle one is dropped. Had the silenced line
// counted, "first" would be dropped as well.
TEST(Voices, AtMostOneStartsASecondAndASilencedOneDoesNotCount) {
    Device device;
    MyDataUser::getInstance()->setSound(0);
    playVoice("silenced");
    MyDataUser::getInstance()->setSound(1);
    for (const char* line : {"first", "too soon", "second"}) {
        playVoice(line);
        SimpleAudioEngineCustom::getInstance()->updateTime(0.5f);
    }
    EXPECT_THAT(device.audio->played, testing::ElementsAre("first", "second"));
}
