/*
 * Covers what comes between opening a level and the first shot: the mission banner, the lesson
 * boards and the first level's aiming hint. Attempts are built with skipIntro off, since the
 * constructor would otherwise wait until play has begun.
 */
#include "tests/flow/Attempt.h"

using namespace engine;

namespace {

TEST(Intro, TheBannerNamesTheMissionAndTakesNoShots) {
    const std::pair<MISSION, const char*> banners[] = {
        {kMission_Endless, "Endless"},
        {kMission_ClearOnTop, "clear_all_top"},
        {kMission_Dragon, "free_the_dragon"},
        {kMission_RequiredScore, "reach_the_score"},
        {kMission_RescueAnimal, "rescuse_the_baby_dragon"},
        {kMission_Timer, "time_attack"},
    };
    for (const auto& [mission, movement] : banners) {
        SCOPED_TRACE(movement);
        Attempt play{{.mission = mission, .skipIntro = false}};
        const auto* banner = play.scene()->child<Armature>(kTagTaskboard);
        EXPECT_TRUE(banner->isShown());
        EXPECT_EQ(banner->movementName(), movement);
        EXPECT_TRUE(play.isDimmed());
        play.pressBack();
        // A refused shot here shows that the back key did not cut the banner short.
        EXPECT_FALSE(play.canShoot());
        ASSERT_TRUE(play.waitUntil([&] { return !banner->isShown(); }, 3));
        EXPECT_TRUE(play.isInPlay());
    }
}

TEST(Intro, AnEarlyLevelShowsItsLessonUntilItIsClosed) {
    const std::pair<int, std::string> lessons[] = {
        {2, "mission_clearontop"}, {4, "mission_rescuethebabydragon"}, {6, "mission_dragon"}, {7, "hammer"},
        {8, "ball_star"},          {9, "mission_timeattack"},          {10, "ball_fire"},     {11, "ball_changecolor"},
        {12, "ball_thunder"},
    };
    for (const auto& [level, lesson] : lessons) {
        SCOPED_TRACE(level);
        Attempt play{{.level = level, .skipIntro = false}};
        play.wait(3);
        play.pressBack();
        EXPECT_FALSE(play.canShoot());
        // boards cuts a frame name at its first underscore only, so the tutorial_ part remains.
        EXPECT_EQ(play.boards(), Boards{"tutorial_" + lesson});
        play.press(kTagClose);
        EXPECT_TRUE(play.isInPlay());
    }
}

TEST(Intro, TheFirstLevelsPictureGoesAtATapAndAHandShowsHowToAim) {
    for (const bool impatient : {false, true}) {
        Attempt play{{.level = 1, .skipIntro = false}};
        play.wait(3);
        EXPECT_EQ(play.boards(), Boards{"tutorial"});
        EXPECT_FALSE(play.isDimmed());
        // This refused shot is also the tap that puts the picture away, so the check for the open
        // board must come before it and the one for play after it.
        EXPECT_FALSE(play.canShoot());
        EXPECT_TRUE(play.isInPlay());

        play.wait(2);
        EXPECT_TRUE(play.shown("tutorial_hand.png") && play.shown("tutorial_line.png"));
        // Either way the hand must go: by a tap in one round, by itself within one more second in
        // the other.
        impatient ? play.tap({288, 500}) : play.wait(1);
        EXPECT_FALSE(play.shown("tutorial_hand.png") || play.shown("tutorial_line.png"));
    }
}

}  // namespace
