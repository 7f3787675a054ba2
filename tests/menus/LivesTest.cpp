/*
 * Checks how lives come back with time, how they are bought, and how gold is earned from the
 * host's videos. The record holds the lives, the seconds left to the next one and the time at
 * which these were stored; a test writes all three, opens a map and compares the top bar and the
 * record with what the elapsed time should give. Time is simulated, so waiting or moving the clock
 * takes the place of real hours. For the gold tests the host's callbacks are called directly, as
 * if a video had become available or ended.
 */
#include "Classes/Host/HostCallbacks.h"
#include "tests/menus/Menus.h"

using namespace engine;
using testing::ElementsAre;

namespace {

int64_t now() { return wallClock().seconds(); }

// Call it before the map opens, since the map credits the time away on opening. A positive
// secondsAgo puts the stored time into the past, a negative one into the future, as if the clock
// had been set back.
void storeLives(int lives, int secondsLeft, int secondsAgo = 0) {
    record().setLife(lives);
    record().setSecond(secondsLeft);
    record().setEndTime(now() - secondsAgo);
}

// The top bar's lives, countdown and gold.
std::string bar(const Menus& game) {
    std::string texts;
    // Takes every label of this type on the screen, in the order of the nodes, and gives for
    // example "5 Full 10".
    for (Node* node : game.shownNodes()) {
        if (const auto* label = dynamic_cast<TrueTypeLabel*>(node)) texts += (texts.empty() ? "" : " ") + label->text();
    }
    return texts;
}

}  // namespace

TEST(Lives, TheTimeAwayIsCreditedOnce) {
    struct Case {
        int lives, secondsLeft, secondsAgo;
        int livesAfter;
        std::string countdown;
    };
    // A life takes 1800 seconds. With 2 lives, 1000 s left and 3700 s away, one returns after 1000
    // and another after 2800; the other 900 s count towards the next, so 15:00 remain. Reaching
    // zero exactly gives the life and a full 30:00. Results stay between 0 and 5, and a stored
    // time in the future leaves the countdown as it was.
    for (const Case& c : {Case{5, 1800, 0, 5, "Full"},
                          {9, 40, 10, 5, "Full"},
                          {4, 1800, 1493, 4, "05:07"},
                          {2, 1000, 3700, 4, "15:00"},
                          {2, 100, 150, 3, "29:10"},
                          {2, 100, 100, 3, "30:00"},
                          {2, 100, 99, 2, "00:01"},
                          {4, 30, 40, 5, "Full"},
                          {3, 1800, 5400, 5, "Full"},
                          {0, 1800, 1'700'000'000, 5, "Full"},
                          {-1, 600, 0, 0, "10:00"},
                          {2, 600, -7000, 2, "10:00"}}) {
        SCOPED_TRACE(format("%i lives, %i s left, %i s ago", c.lives, c.secondsLeft, c.secondsAgo));
        Menus game;
        storeLives(c.lives, c.secondsLeft, c.secondsAgo);
        // The first map is not left by any of its exits, as when the program is ended on it.
        for (int visit = 0; visit < 2; ++visit) {
            game.openWorld();
            EXPECT_EQ(bar(game), format("%i %s 10", c.livesAfter, c.countdown.c_str()));
            EXPECT_EQ(record().getLife(), c.livesAfter);
        }
    }
}

TEST(Lives, ALifeComesBackOnTheMapAndIsNotCountedAgain) {
    for (const auto& [lives, after, later] :
         {std::tuple{3, "4 30:00 10", "4 28:20 10"}, {4, "5 Full 10", "5 Full 10"}}) {
        Menus game;
        storeLives(lives, 2);
        game.openWorld();
        game.wait(2.1f);
        // The countdown stands at zero for a moment: the life arrives with the next second, not
        // with this one.
        EXPECT_EQ(bar(game), format("%i 00:00 10", lives));
        game.wait(1);
        EXPECT_EQ(bar(game), after);
        game.wait(100);
        // 100 seconds after the 30:00 the bar shows 28:20, while with five lives no countdown
        // runs.
        EXPECT_EQ(bar(game), later);
        game.openWorld();
        EXPECT_EQ(bar(game), later);
    }
}

TEST(Lives, TimeInTheBackgroundCountsButAClockSetBackChangesNothing) {
    // Of 3700 s, 600 bring the first life and 1800 the second; 1300 count towards the third, which
    // leaves 500, and one more second on the map makes it 08:19. Set back, the clock takes off
    // only that one second.
    for (const auto& [jump, shown] : {std::pair{3700, "2 08:19 10"}, {-3700, "0 09:59 10"}}) {
        Menus game;
        storeLives(0, 600);
        game.openWorld();
        game.app.enterBackground();
        game.clock->now += jump;
        game.app.enterForeground();
        game.wait(1.1f);
        EXPECT_EQ(bar(game), shown);
    }
}

TEST(Lives, TheCountdownGoesOnAfter2038) {
    // The first value is 2 to the power of 31, one more than a signed 32-bit number can hold; the
    // last is too large for an unsigned one as well.
    for (const int64_t start : {2'147'483'648LL, 2'190'499'200LL, 4'500'000'000LL}) {
        SCOPED_TRACE(start);
        const TemporaryFolder folder;
        {
            Menus game{{.dataFolder = folder.path}};
            game.clock->now = static_cast<double>(start);
            storeLives(2, 600, 300);
            game.openWorld();
            EXPECT_EQ(bar(game), "2 05:00 10");
            game.press(kTagHome);
        }
        Menus later{{.dataFolder = folder.path}};
        // 31 minutes are 1860 s. The stored 300 s bring the third life, 1560 s count towards the
        // next, and 240 s or 04:00 remain.
        later.clock->now = static_cast<double>(start + 31 * 60);
        later.openWorld();
        EXPECT_EQ(bar(later), "3 04:00 10");
    }
}

// A damaged record: a time before any number is as long ago as can be, and one after any is a clock set back.
TEST(Lives, AStoredTimeBeyondSixtyFourBitsIsTheFurthestThereIs) {
    for (const auto& [endTime, shown] :
         {std::pair{"-99999999999999999999", "5 Full 10"}, {"99999999999999999999", "2 10:00 10"}}) {
        SCOPED_TRACE(endTime);
        const TemporaryFolder folder;
        {
            Menus first{{.dataFolder = folder.path}};
            storeLives(2, 600);
            // Stored as text, because no 64-bit number could carry these values through the usual
            // setter. The second game then reads them from the folder.
            record().saveDataString("endTime", endTime);
        }
        Menus game{{.dataFolder = folder.path}};
        game.openWorld();
        EXPECT_EQ(bar(game), shown);
    }
}

TEST(Lives, EveryWayOffTheMapStoresTheCountdown) {
    // Home, the Back key, starting a level, and going over to the endless map to start one there.
    const std::function<void(Menus&)> exits[] = {
        [](Menus& game) { game.press(kTagHome); }, [](Menus& game) { game.pressBack(); },
        [](Menus& game) { game.tap(game.levelButton(1)), game.press(kTagPlay); },
        [](Menus& game) { game.openEndless(), game.tap(game.shown("btn_map2_normal.png")); }};
    for (const auto& leave : exits) {
        Menus game;
        storeLives(2, 600, 100);
        game.openWorld();
        game.wait(5.1f);
        leave(game);
        EXPECT_TRUE(stage().isChangingScene());
        EXPECT_EQ(record().getEndTime(), now());
        // 600 s less the 100 s before the visit and the 5 s spent on the map. The time stored with
        // it must be the present one, or the same seconds would be taken off again on the next
        // visit.
        EXPECT_EQ(record().getSecond(), 495);
    }
}

TEST(Lives, WithoutOneNoGameStartsUntilOneIsBought) {
    for (bool world : {true, false}) {
        Menus game;
        storeLives(0, 600);
        world ? game.openWorld() : game.openEndless();
        const Node* start = world ? game.levelButton(1) : game.shown("btn_map0_normal.png");
        game.tap(start);
        EXPECT_EQ(game.openBoards(), "buy_life");
        game.press(kTagBuy);
        game.press(kTagClose);
        // Buying a life and closing the board does not start the game that was refused; that takes
        // another tap.
        EXPECT_FALSE(stage().isChangingScene());
        game.tap(start);
        // The world map first offers the level on a board, whereas the endless map goes straight
        // into play.
        EXPECT_TRUE(world ? game.offersLevel(1) : stage().isChangingScene());
    }
}

TEST(Lives, TheBuyButtonLeadsToOneBoardAndChargesOnlyForALife) {
    struct Case {
        int lives, gold;
        bool online;
        std::string board;
        int livesAfter;
        std::string countdown;
        int goldAfter;
    };
    // A life costs 2 gold, and full lives are noticed before the gold is looked at. The connection
    // matters only when the gold falls short: online the gold board follows, offline the notice
    // about the internet. Buying leaves the countdown alone unless the fifth life ends it.
    for (const Case& c : {Case{5, 0, true, "buy_lifefull", 5, "Full", 0},
                          {4, 2, true, "buy_successful", 5, "Full", 0},
                          {2, 7, false, "buy_successful", 3, "10:00", 5},
                          {2, 1, true, "buy_gold", 2, "10:00", 1},
                          {2, 1, false, "no_internet", 2, "10:00", 1}}) {
        SCOPED_TRACE(c.board);
        Menus game;
        game.host->online = c.online;
        storeLives(c.lives, 600);
        record().setGold(c.gold);
        game.openWorld();
        game.press(kTagLifePlus);
        game.press(kTagBuy);
        EXPECT_EQ(game.openBoards(), c.board);
        EXPECT_EQ(bar(game), format("%i %s %i", c.livesAfter, c.countdown.c_str(), c.goldAfter));
        EXPECT_EQ(record().getLife(), c.livesAfter);
        EXPECT_EQ(record().getGold(), c.goldAfter);
        game.press(kTagClose);
        EXPECT_EQ(game.openBoards(), "");
        EXPECT_FALSE(game.shown("bg_smallblack.png"));
        EXPECT_TRUE(game.button(kTagHome));
    }
}

TEST(Gold, TheFreeCoinFollowsTheHostsVideos) {
    Menus game;
    game.openWorld();
    EXPECT_FALSE(game.button(kTagFreeCoin));
    interstitialAdsAvailable();
    game.host->online = false;
    // Offline, the press must not use up the video: the button is still there for the next press.
    game.press(kTagFreeCoin);
    EXPECT_EQ(game.openBoards(), "no_internet");
    game.press(kTagClose);

    game.host->online = true;
    game.host->calls.clear();
    game.press(kTagFreeCoin);
    EXPECT_THAT(game.host->calls, ElementsAre("checkInternet()", "displayRewardInterstitial()", "logEventViewAds()"));
    EXPECT_FALSE(game.button(kTagFreeCoin));
    // Asking for the video pays nothing yet; the coin comes only when the host reports that it was
    // completed.
    EXPECT_EQ(bar(game), "5 Full 10");
    interstitialAdsCompleted();
    EXPECT_EQ(bar(game), "5 Full 11");
    EXPECT_EQ(game.audio->count("buy_successful"), 1);
    // A map opened afterwards must not offer the video that has been used.
    game.openWorld();
    EXPECT_FALSE(game.button(kTagFreeCoin));
}

TEST(Gold, TheGoldBoardAsksOnlyForAReadyVideoAndRestsTwoSecondsAfterOne) {
    Menus game;
    game.openWorld();
    game.press(kTagGoldPlus);
    game.wait(1);
    // Returns the total so far, so an unchanged number means that the last tap asked for nothing.
    const auto videosAfterATap = [&] {
        game.tap(game.shown("board_item_0_normal.png"));
        return game.host->count("displayRewardInterstitial()");
    };
    EXPECT_EQ(videosAfterATap(), 0);
    interstitialAdsAvailable();
    EXPECT_FALSE(game.shown("board_item_0_disable.png"));
    EXPECT_EQ(videosAfterATap(), 1);
    EXPECT_TRUE(game.shown("board_item_0_disable.png"));
    // Another video is ready at once, but the item still rests, so the tap has no effect until two
    // seconds have passed.
    interstitialAdsAvailable();
    EXPECT_EQ(videosAfterATap(), 1);
    game.wait(2);
    EXPECT_EQ(videosAfterATap(), 2);
    EXPECT_EQ(game.openBoards(), "buy_gold");
}

TEST(Gold, NewsFromTheHostWhileTheMapFadesInIsNotMissed) {
    Menus game;
    game.openHome();
    game.press(kTagMenuStart);
    game.pressWhenShown(kTagModeWorld);
    // Both calls fall between the press on the mode and the arrival of the map, so the coin and
    // the button must not depend on the scene change being over.
    interstitialAdsCompleted();
    interstitialAdsAvailable();
    ASSERT_TRUE(game.arrivesAt<ScreenChooseLevel>());
    EXPECT_EQ(bar(game), "5 Full 11");
    EXPECT_TRUE(game.button(kTagFreeCoin));
}
