/*
 * Buys tools, shots and lives for gold, and follows the way through the further boards when the
 * gold falls short: offline to no_internet, online to buy_gold, where a video earns the missing
 * piece. The seller table lets one test walk this way for different boards. The tests call the
 * host's callbacks themselves, and a video must be reported as available before a tap on it leads
 * to a request.
 */
#include "Classes/Host/HostCallbacks.h"
#include "tests/flow/Attempt.h"

using namespace engine;

namespace {

// A board that sells for gold.
struct Seller {
    // Leads from a fresh attempt to the selling board. The two sellers of a life need an attempt
    // with a single life, or the retry would simply restart the level.
    std::function<void(Attempt&)> open;
    Boards shown;
    // The boards that remain below buy_gold or no_internet. A shop or life board gives way and is
    // missing here, whereas outofbubble stays; after closing, `shown` must be back in full.
    Boards underGoldBoard;
    int buyTag, price;
};

// The order counts: ABoughtLifeRestartsTheLevelAndLeavesOne picks the sellers of a life by the
// indices 2 and 3.
const Seller kSellers[] = {
    {[](Attempt& play) { play.press(kTagBuyBomb); }, {"buy_ball"}, {}, kTagBuyPack5, 4},
    {[](Attempt& play) { play.runOut(); }, {"outofbubble"}, {"outofbubble"}, kTagBuy, 3},
    {[](Attempt& play) { play.press(kTagPause), play.press(kTagRetryPause); },
     {"pause", "buy_life"},
     {"pause"},
     kTagBuy,
     2},
    {[](Attempt& play) { play.lose(), play.press(kTagRetryGameOver); },
     {"gameover", "buy_life"},
     {"gameover"},
     kTagBuy,
     2},
};

// Taps the place of the picture, so it also works as an attempt to use the item while its disabled
// picture is shown.
void tapVideo(Attempt& play) { play.tap(play.shown("board_item_0_normal.png")); }

TEST(Shop, APackIsPaidForAndStoredAtOnce) {
    struct Case {
        int buyTag;
        std::string picture, key;
        int packTag, number, price;
    };
    const Case cases[] = {
        {kTagBuyHammer, "hammer", "numberToolHammer", kTagBuyPack2, 2, 2},
        {kTagBuySpecialStar, "specialstar", "numberToolBallSpecicalStar", kTagBuyPack5, 5, 4},
        {kTagBuyExploreRow, "explorerow", "numberToolBallExploreRow", kTagBuyPack10, 10, 8},
        {kTagBuyBomb, "bomb", "numberToolBallBomb", kTagBuyPack2, 2, 2},
        {kTagBuyChangeColor, "changecolor", "numberToolBallChangeColor", kTagBuyPack5, 5, 4},
    };
    // The five prices, 2 + 4 + 8 + 2 + 4, add up to exactly 20, so the last pack takes the gold to
    // 0.
    int gold = 20;
    Attempt play{{.gold = gold}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.picture);
        play.press(test.buyTag);
        play.wait(1);
        EXPECT_TRUE(play.shown("shopbuyball_avatar_" + test.picture + ".png"));
        EXPECT_EQ(play.goldOnCounter(), gold);

        play.press(test.packTag);
        EXPECT_EQ(play.boards(), Boards{"buy_successful"});
        EXPECT_EQ(stored(test.key), test.number);
        // The subtraction inside the check moves the running total on; the counter check after it
        // and the next case rely on the new value.
        EXPECT_EQ(stored("gold"), gold -= test.price);
        EXPECT_EQ(play.goldOnCounter(), gold);
        play.press(kTagClose);
        EXPECT_TRUE(play.isInPlay());
        // With the tool in stock, its buy button is gone.
        EXPECT_FALSE(play.button(test.buyTag));
    }
}

TEST(Shop, ClosesWithoutASaleAndTakesItsCounterAlong) {
    Attempt play{{.gold = 9}};
    play.press(kTagBuyHammer);
    play.pressBack();
    // The back key has not closed the shop, so shooting stays blocked until the close button is
    // pressed.
    EXPECT_FALSE(play.canShoot());
    play.press(kTagClose);
    EXPECT_TRUE(play.isInPlay());
    // The counter needs a moment to leave; after that goldOnCounter has no value at all, which is
    // different from 0.
    play.wait(1.3f);
    EXPECT_EQ(play.goldOnCounter(), std::nullopt);
    EXPECT_EQ(stored("gold"), 9);
    EXPECT_TRUE(play.button(kTagBuyHammer));
}

TEST(Shop, ABoughtLifeRestartsTheLevelAndLeavesOne) {
    for (const Seller& seller : {kSellers[2], kSellers[3]}) {
        Attempt play{{.gold = 2, .lives = 1}};
        seller.open(play);
        play.press(kTagClose);
        EXPECT_EQ(play.boards(), seller.underGoldBoard);
        // Which retry button exists depends on the board underneath, pause or game over.
        play.press(play.button(kTagRetryPause) ? kTagRetryPause : kTagRetryGameOver);

        // Under the pause board the life is still there: 1 + 1 = 2, and the restart takes one.
        // After a defeat it is already lost: 0 + 1 = 1, and the restart takes no more. Both ways
        // end with 1.
        const int lives = stored("life");
        play.press(kTagBuy);
        EXPECT_EQ(stored("life"), lives + 1);
        EXPECT_EQ(stored("gold"), 0);
        play.press(kTagClose);
        EXPECT_EQ(stored("life"), 1);
        EXPECT_TRUE(play.startsAfresh());
    }
}

TEST(Shop, OneGoldShortOfflineLeadsBackAndOnlineToAVideoThatMakesItUp) {
    for (const Seller& seller : kSellers) {
        SCOPED_TRACE(seller.shown.front());
        Attempt play{{.gold = seller.price - 1, .lives = 1}};
        const auto over = [&](const char* board) {
            Boards boards = seller.underGoldBoard;
            boards.push_back(board);
            return boards;
        };
        seller.open(play);
        play.host->online = false;
        play.press(seller.buyTag);
        EXPECT_EQ(play.boards(), over("no_internet"));
        EXPECT_FALSE(play.button(seller.buyTag));
        play.press(kTagClose);
        EXPECT_EQ(play.boards(), seller.shown);

        play.host->online = true;
        play.press(seller.buyTag);
        EXPECT_EQ(play.boards(), over("buy_gold"));
        EXPECT_EQ(stored("gold"), seller.price - 1);
        play.wait(1);
        interstitialAdsAvailable();
        tapVideo(play);
        EXPECT_EQ(play.host->count("displayRewardInterstitial()"), 1);
        // The finished video adds one gold, for example 3 + 1 = 4 for the pack at 4, so the same
        // purchase now succeeds and leaves 0.
        interstitialAdsCompleted();
        EXPECT_EQ(play.goldOnCounter(), seller.price);

        play.press(kTagClose);
        EXPECT_EQ(play.boards(), seller.shown);
        play.press(seller.buyTag);
        EXPECT_EQ(stored("gold"), 0);
    }
}

TEST(Shop, AVideoIsAskedForOnlyWhenReadyAndNotTwiceInTwoSeconds) {
    Attempt play{{.gold = 0}};
    play.press(kTagBuyHammer);
    play.press(kTagBuyPack2);
    play.wait(1);
    // The comma makes the tap happen first. The result is the total of requests since the start,
    // so an unchanged number means that this tap was ignored.
    const auto videosAfterTap = [&] { return tapVideo(play), play.host->count("displayRewardInterstitial()"); };
    EXPECT_TRUE(play.shown("board_item_0_disable.png"));
    EXPECT_EQ(videosAfterTap(), 0);

    interstitialAdsAvailable();
    EXPECT_FALSE(play.shown("board_item_0_disable.png"));
    EXPECT_EQ(videosAfterTap(), 1);
    EXPECT_TRUE(play.shown("board_item_0_disable.png"));

    // A new video is ready at once, but the last request is less than two seconds old, so the
    // total stays at 1 until the wait below.
    interstitialAdsAvailable();
    EXPECT_EQ(videosAfterTap(), 1);
    play.wait(2);
    EXPECT_EQ(videosAfterTap(), 2);
}

TEST(Shop, WhatTheHostReportsWhileTheSceneFadesInIsNotLost) {
    for (const Seller& seller : kSellers) {
        Attempt play{{.gold = seller.price + 4, .lives = 1}};
        play.quit();
        // Puts back the single life that the sellers of a life need, whatever quitting has cost.
        MyDataUser::getInstance()->setLife(1);
        play.enterLevel(kSceneFade);
        // Arrives during the fade and must still count: with a price of 3 the sum is 7 + 1 - 3 =
        // 5, and a result of 4 would mean that the video's gold was lost.
        interstitialAdsCompleted();
        ASSERT_TRUE(play.startsAfresh());
        seller.open(play);
        play.press(seller.buyTag);
        EXPECT_EQ(stored("gold"), 5);
    }
    Attempt play{{.gold = 0}};
    play.quit();
    play.enterLevel(kSceneFade);
    interstitialAdsAvailable();
    ASSERT_TRUE(play.startsAfresh());
    play.press(kTagBuyHammer);
    play.press(kTagBuyPack2);
    // The gold board opens long after the report, so the scene has to have kept the news that a
    // video is ready.
    EXPECT_FALSE(play.shown("board_item_0_disable.png"));
}

}  // namespace
