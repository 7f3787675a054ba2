/*
 * Checks that a paused level stands still and that the ways off the pause board leave the right
 * state behind: resuming, retrying, quitting or buying a life. Each test builds its own attempts
 * and pauses them, and what is compared is the open boards, the sounds and the stored record.
 * Boards are listed lowest first, so one opened from the pause board comes after it.
 */
#include "tests/flow/Attempt.h"

using namespace engine;

namespace {

TEST(Pause, TheButtonAndTheBackKeyStopTheClockUntilPlayIsResumed) {
    Attempt play{{.mission = kMission_Timer, .seconds = 47}};
    play.press(kTagPause);
    EXPECT_EQ(play.boards(), Boards{"pause"});
    EXPECT_TRUE(play.isDimmed());
    play.wait(5);
    EXPECT_FALSE(play.canShoot());
    EXPECT_TRUE(play.showsText("47"));
    play.pressBack();
    EXPECT_TRUE(play.isInPlay());

    play.pressBack();
    EXPECT_EQ(play.boards(), Boards{"pause"});
    play.press(kTagPauseClose);
    EXPECT_TRUE(play.isInPlay());
    // The clock stood at 47 through the five paused seconds, so reaching 45 takes about two
    // seconds of play, and the limit of 2.1 leaves little to spare.
    EXPECT_TRUE(play.waitUntil([&] { return play.showsText("45"); }, 2.1f));
    EXPECT_EQ(play.host->count("displayInterstitial(false)"), 2);
    EXPECT_EQ(play.host->count("logCustomEvent(PauseGame_World)"), 1);
}

TEST(Pause, TheSwitchesActAtOnceAndAreStored) {
    Attempt play{{.mission = kMission_Dragon}};
    play.press(kTagPause);
    play.press(kTagMusic);
    play.press(kTagSound);
    EXPECT_EQ(play.audio->music, "");
    EXPECT_EQ(stored("music") + stored("sound"), 0);

    play.audio->played.clear();
    // Going back twice resumes play and pauses again, so the icons are checked on a newly opened
    // board.
    play.pressBack();
    play.pressBack();
    EXPECT_TRUE(play.shown("btn_nomusic_normal.png") && play.shown("btn_nosound_normal.png"));
    play.press(kTagMusic);
    play.press(kTagSound);
    EXPECT_TRUE(play.shown("btn_music_normal.png") && play.shown("btn_sound_normal.png"));
    EXPECT_EQ(play.audio->music, "sound/music_bg_gameplay2.mp3");
    EXPECT_EQ(play.audio->played.size(), 0u);
    EXPECT_EQ(stored("music") + stored("sound"), 2);
}

TEST(Pause, TheMultipliersSoundFollowsTheSwitchAndDoesNotOutliveTheLevel) {
    Attempt play;
    play->startMultiplier();
    play.press(kTagPause);
    // The first press turns the sound off and must leave no loop; the second turns it on and must
    // bring the one loop back.
    for (const size_t loops : {0, 1}) {
        play.press(kTagSound);
        EXPECT_EQ(play.audio->loops.size(), loops);
    }
    play.press(kTagHomePause);
    EXPECT_EQ(play.audio->loops.size(), 0u);

    // As a blast that goes off behind the board would.
    play->startMultiplier();
    play.press(kTagOk);
    EXPECT_EQ(play.audio->loops.size(), 0u);
}

TEST(Pause, AnEndlessMultiplierEndedByTheQuitBoardLeavesItsBarEmpty) {
    Attempt play{{.mission = kMission_Endless}};
    const auto fill = [&] {
        return dynamic_cast<ProgressBar&>(*play.shown("fuel_progress_bar_ontop.png")).percentage();
    };
    play->startMultiplier();
    play.wait(2.5f);
    EXPECT_GT(fill(), 0);
    EXPECT_TRUE(play.shown("icon_x2_score.png"));
    // Opens the pause board and the quit board over it, then closes both in turn, so play goes on
    // in the same attempt.
    for (const int tag : {kTagPause, kTagHomePause, kTagClose, kTagPauseClose}) play.press(tag);
    EXPECT_TRUE(play.isInPlay());
    EXPECT_EQ(play->scoreMultiplier, kScore_Normal);
    EXPECT_FALSE(play.shown("icon_x2_score.png"));
    EXPECT_EQ(fill(), 0);
    // Looks again after two seconds of play, since a bar that is empty on resuming could still be
    // refilled by a later frame.
    play.wait(2);
    EXPECT_EQ(fill(), 0);
}

TEST(Pause, AMissionFulfilledBehindTheBoardIsWonOnResumingWithTheHudOff) {
    Attempt play{{.maxScore = 100}};
    play.fulfilMission();
    ASSERT_TRUE(play.waitUntil([&] { return play->isBursting(); }));
    play.press(kTagPause);
    // Fifteen seconds give the win board time to come, yet it must hold off until play is resumed.
    play.wait(15);
    EXPECT_EQ(play.boards(), Boards{"pause"});
    play.press(kTagPauseClose);
    EXPECT_FALSE(play.button(kTagPause));
    EXPECT_TRUE(play.waitForBoard("gamewin"));
}

TEST(Pause, RetryCostsALife) {
    Attempt play{{.lives = 2}};
    play.miss();
    play.press(kTagPause);
    play.press(kTagRetryPause);
    EXPECT_EQ(stored("life"), 1);
    EXPECT_TRUE(play.startsAfresh());
}

TEST(Pause, ARetryWhileAGroupPopsLeavesNothingOfItToComeInTheNextAttempt) {
    Attempt play;
    play.fulfilMission();
    ASSERT_TRUE(play.waitUntil([&] { return play->isBursting(); }));
    play.press(kTagPause);
    // Without a burst still pending under the pause board, the check after the touch would prove
    // nothing, so the test stops here.
    ASSERT_TRUE(play->isBursting());
    // The touch alone, so as to look before the next frame could run what is left.
    const Vec2 retry = play.button(kTagRetryPause)->worldBox().centre();
    stage().touchBegan({0, retry});
    stage().touchEnded({0, retry});
    EXPECT_FALSE(play->isBursting());
    EXPECT_TRUE(play.startsAfresh());
    play.win();
}

TEST(Pause, QuittingAsksFirstAndCostsALife) {
    for (const MISSION mission : {kMission_ClearOnTop, kMission_Endless}) {
        Attempt play{{.mission = mission, .lives = 3}};
        play.press(kTagPause);
        play.press(kTagHomePause);
        play.pressBack();
        EXPECT_EQ(play.boards(), Boards{"quit_level"});
        // Backing out leaves all three lives; the OK further down is what takes one, from 3 to 2.
        play.press(kTagClose);
        EXPECT_EQ(play.boards(), Boards{"pause"});
        EXPECT_EQ(stored("life"), 3);

        play.press(kTagHomePause);
        play.press(kTagOk);
        EXPECT_EQ(stored("life"), 2);
        EXPECT_TRUE(play.isOnMap());
        EXPECT_EQ(play.button(kTagHighscore) != nullptr, mission == kMission_Endless);

        play.enterLevel();
        EXPECT_TRUE(play.startsAfresh());
    }
}

TEST(Pause, NothingResumesPlayUnderTheBuyLifeBoardOrOneItLedTo) {
    struct Case {
        int gold;
        bool online;
        const char* ledTo;
    };
    // With a single life, retrying leads to buy_life instead of a new attempt. Two gold pay for a
    // life; with one, the purchase leads to buy_gold online and to no_internet offline.
    for (const Case& test : {Case{2, true, "buy_successful"}, {1, true, "buy_gold"}, {1, false, "no_internet"}}) {
        Attempt play{{.gold = test.gold, .lives = 1}};
        play.host->online = test.online;
        const auto expectHeldUnder = [&](const char* board) {
            play.pressBack();
            for (const int tag : {kTagPauseClose, kTagRetryPause, kTagHomePause, kTagMusic, kTagSound}) {
                EXPECT_FALSE(play.button(tag)) << tag;
            }
            EXPECT_EQ(play.boards(), (Boards{"pause", board}));
        };
        play.press(kTagPause);
        play.press(kTagRetryPause);
        expectHeldUnder("buy_life");
        // Closing the board gives the pause buttons back, so a second retry can open it again for
        // the purchase.
        play.press(kTagClose);
        play.press(kTagRetryPause);
        play.press(kTagBuy);
        expectHeldUnder(test.ledTo);
    }
}

}  // namespace
