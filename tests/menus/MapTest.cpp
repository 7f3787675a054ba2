/*
 * Drives the map screen as a player would and checks what it shows. The tests write progress
 * through record(), open the map by one of the ways in Menus, then tap, drag or wait, and read
 * back the open boards, the fox's place and the scroll offset. Progress is written before the map
 * opens. Two walks are followed throughout: the player's own taps, and the fox's way to a newly
 * unlocked level, which ends in a mission or reward board. Some tests swap the level table for a
 * changed one to see how the screen reads it.
 */
#include "Classes/Host/HostCallbacks.h"
#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "tests/menus/Menus.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The order is fixed, because the tests compare the whole list by position: hammer, star, row,
// bomb, colour change. {6, 2, 2, 2, 2} therefore means six hammers and two of each other tool.
std::vector<int> tools() {
    return {record().getNumberToolHammer(), record().getNumberToolBallSpecicalStar(),
            record().getNumberToolBallExploreRow(), record().getNumberToolBallBomb(),
            record().getNumberToolBallChangeColor()};
}

// All that is drawn of it lies inside the window, and below the top bar.
bool isInView(const Menus& game, const Sprite* sprite) {
    // The quad is relative to the sprite's own box, so it is moved by the box's world corner
    // before it is compared with the window.
    Rect box = sprite->frame()->quad;
    box.x += sprite->worldBox().x;
    box.y += sprite->worldBox().y;
    return box.x >= 0 && box.right() <= stage().size().width && box.y >= 0 &&
           box.top() <= game.shown("map_board_top.png")->worldBox().y;
}

// The fox stands 50 to the right or 70 to the left of its button, as the table says for that
// level. Levels count from 1 and table entries from 0, so level 1 reads entry 0.
bool foxStandsAt(const Menus& game, int level) {
    const Vec2 beside = game.fox()->position() - game.levelButton(level)->position();
    return (beside - Vec2{readLevelTable()[level - 1].right ? 50.0f : -70.0f, 0}).length() < 0.01f;
}

// Gives every level the same mission and column, with rows 50 apart, so level 3 lies at y 150. No
// side is written for the fox.
std::string levelTable(int levels, int mission) {
    std::string text = "<plist><dict><key>array_position_level</key><array>";
    for (int level = 1; level <= levels; ++level) {
        text += format(
            "<dict><key>mission</key><string>%i</string><key>level_posX</key><string>200</string>"
            "<key>level_posY</key><string>%i</string></dict>",
            mission, level * 50);
    }
    return text + "</array></dict></plist>";
}

}  // namespace

TEST(Map, ButtonsAndTheMissionBoardShowEachLevelsMissionAndStars) {
    Menus game;
    record().setLevelCompleted(4);
    record().setPosMCAtLevel(4);
    const int stars[] = {3, 1, 2, 0};
    for (int level = 1; level <= 4; ++level) record().setRateStar(MyDataUser::rateStarKey(level), stars[level - 1]);
    game.openWorld();

    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        const int won = stars[level - 1];
        const Sprite* crown = game.levelButton(level)->child<Sprite>(kTagLevelStars);
        // A level won without stars has no crown node at all, hence the empty name for level 4,
        // while level 1 must carry level_star3.png.
        EXPECT_EQ(crown ? crown->frame()->name : "", won ? format("level_star%i.png", won) : "");
        game.tap(game.levelButton(level));
        EXPECT_TRUE(game.offersLevel(level));
        EXPECT_EQ(game.openBoards(), format("map_mission%i", readLevelTable()[level - 1].mission));
        for (int star = 1; star <= 3; ++star) {
            // With two stars won, pictures 1 and 2 are shown and picture 3 is not.
            EXPECT_EQ(game.shown(format("star_mission%i.png", star)) != nullptr, star <= won);
        }
        // An open board locks the level buttons, so the next round's tap would do nothing if this
        // one stayed open.
        game.press(kTagClose);
    }
    // Level 6 is still locked: it opens nothing, keeps its normal picture and hides its number.
    game.tap(game.levelButton(6));
    EXPECT_EQ(game.openBoards(), "");
    EXPECT_THAT(game.levelButton(6)->frame()->name, testing::EndsWith("_normal.png"));
    EXPECT_FALSE(game.showsText("6"));
}

// The fox brings the only board that can open for a level whose button such a count locks.
TEST(Map, AStarCountThatNoWinStoresShowsNoStarsOnTheMissionBoard) {
    Menus game;
    game.unlock(5);
    record().setRateStar(MyDataUser::rateStarKey(5), 9);
    game.openWorldByNext();
    // Level 5 is no multiple of ten, so the mission board comes straight after the walk, with no
    // reward board before it.
    ASSERT_TRUE(game.waitUntil([&] { return game.offersLevel(5); }, 6));
    for (int star = 1; star <= 3; ++star) EXPECT_EQ(game.shown(format("star_mission%i.png", star)), nullptr);
}

TEST(Map, ADragFromALevelButtonScrollsAndGlidesOnWithoutOpeningIt) {
    Menus game;
    record().setLevelCompleted(30);
    game.openWorld();
    const Vec2 start = game.levelButton(17)->worldPosition();
    // Pulling down by 300 moves the offset to about -300, as the offset falls while the map
    // climbs. The press begins on an unlocked button, which must not count as a tap.
    game.drag(start, start - Vec2{0, 300});
    const float letGo = game.scrollView()->offset().y;
    EXPECT_NEAR(letGo, -300, 30);
    game.wait(2);
    // The glide after letting go has to add more than 100 to the way already dragged.
    EXPECT_LT(game.scrollView()->offset().y, letGo - 100);
    EXPECT_EQ(game.openBoards(), "");
}

TEST(Map, EveryLevelCanBeDraggedIntoViewAndTappedOnEveryScreen) {
    for (Size shape : kScreenShapes) {
        Menus game{{.frame = shape}};
        record().setLevelCompleted(kLevelCount + 1);
        game.openWorld();
        interstitialAdsAvailable();
        for (int level = 1; level <= kLevelCount; ++level) {
            SCOPED_TRACE(format("level %i at height %g", level, stage().size().height));
            const Button* button = game.levelButton(level);
            // Buttons in the upper 40 percent of the window, above 614 when it is 1024 high, are
            // first pulled down by 200. One drag per level has to be enough, as the condition is
            // not tested again.
            if (button->worldPosition().y > 0.6f * stage().size().height) {
                game.drag({288, 400}, {288, 200}, 1);
                game.wait(1);
            }
            EXPECT_TRUE(isInView(game, button));
            game.tap(button);
            // Stops here on failure, since the close button pressed next belongs to the board that
            // should have opened.
            ASSERT_TRUE(game.offersLevel(level));
            game.press(kTagClose);
        }
    }
}

TEST(Map, TheFoxWalksToEveryLevelInViewOnEveryScreen) {
    for (Size shape : kScreenShapes) {
        Menus game{{.frame = shape}};
        // The same record is carried from level to level, so each round adds one unlock and the
        // fox has a single stretch to walk.
        for (int level = 2; level <= kLevelCount; ++level) {
            SCOPED_TRACE(format("level %i on a screen %g high", level, shape.height));
            game.unlock(level);
            game.openWorldByNext();
            EXPECT_TRUE(isInView(game, game.fox()));
            ASSERT_TRUE(game.waitUntil([&] { return !game.openBoards().empty(); }, 6));
            EXPECT_TRUE(foxStandsAt(game, level) && isInView(game, game.fox()));
            // Level 20 must bring the reward board alone and level 21 none. Both boards at once
            // would join their names and fail the comparison too.
            EXPECT_EQ(game.openBoards() == "reward", level % 10 == 0);
        }
    }
}

TEST(Map, ItOpensAtTheFootAtTheFoxOrOnTheSummit) {
    for (int level : {1, 40, 99}) {
        Menus game;
        record().setLevelCompleted(level);
        record().setPosMCAtLevel(level);
        game.openWorldByNext();
        // The offset that would put the fox at 40 percent of a height of 1024: for a fox at y 2000
        // it is 409.6 - 2000 = -1590.4. Level 1 stops at 0 instead and level 99 at -4196, the two
        // ends of the map.
        const float atFox = 0.4f * 1024 - game.fox()->position().y;
        EXPECT_FLOAT_EQ(game.scrollView()->offset().y, level == 1 ? 0 : level == 40 ? atFox : -4196);
        game.wait(6);
        // The fox already stands at the completed level, so there is no walk and no board, though
        // the map was entered by the next button. That holds for level 40 as well, which would
        // otherwise bring a reward.
        EXPECT_EQ(game.openBoards(), "");
        game.tap(game.levelButton(level));
        EXPECT_TRUE(game.offersLevel(level));
    }
}

TEST(Map, AfterNextTheLevelsWaitForTheFoxAndTheRewardComesBeforeTheMission) {
    Menus game;
    game.unlock(10);
    game.openWorldByNext();
    // This tap falls into the walk and must be ignored; the same tap opens level 3 once both
    // boards are closed.
    game.tap(game.levelButton(3));
    EXPECT_EQ(game.openBoards(), "");
    game.wait(6);
    EXPECT_EQ(game.openBoards(), "reward");
    game.press(kTagClose);
    EXPECT_TRUE(game.offersLevel(10));
    game.press(kTagClose);
    game.tap(game.levelButton(3));
    EXPECT_TRUE(game.offersLevel(3));
    EXPECT_THAT(tools(), ElementsAre(6, 2, 2, 2, 2));
}

TEST(Map, TheRewardIsPaidOnceThoughThePlayerLeavesDuringTheWalk) {
    Menus game;
    game.unlock(20);
    game.openWorldByNext();
    // Pressed right after the map opens, while the fox is still on its way.
    game.press(kTagHome);
    ASSERT_TRUE(game.arrivesAt<ScreenStart>());
    game.openWorld();
    EXPECT_TRUE(foxStandsAt(game, 20));
    game.wait(6);
    EXPECT_EQ(game.openBoards(), "");
    // These are the counts that a single reward leaves at level 10, so coming back has not paid a
    // second time.
    EXPECT_THAT(tools(), ElementsAre(6, 2, 2, 2, 2));
}

TEST(Map, TheRewardStopsAtTheLargestNumberOfTools) {
    Menus game;
    game.unlock(10);
    record().setNumberToolHammer(INT_MAX - 1);
    record().setNumberToolBallBomb(INT_MAX);
    game.openWorldByNext();
    // The counts are read without any wait: the reward is stored when the map opens, and the board
    // that comes after the walk only shows it. A full counter stays at INT_MAX and does not wrap.
    EXPECT_THAT(tools(), ElementsAre(INT_MAX, 2, 2, INT_MAX, 2));
}

TEST(Map, WhatTheFoxBringsWaitsBehindABoardThatThePlayerOpened) {
    Menus game;
    game.unlock(10);
    game.openWorld();
    game.tap(game.levelButton(3));
    // Long enough for the fox to arrive, yet the player's board stays and the reward is held back
    // until it closes.
    game.wait(6);
    EXPECT_TRUE(game.offersLevel(3));
    game.press(kTagClose);
    EXPECT_EQ(game.openBoards(), "reward");
    game.press(kTagClose);
    // Entered from the home menu, the map offers no mission after the reward, unlike the way by
    // the next button.
    EXPECT_EQ(game.openBoards(), "");
    EXPECT_TRUE(game.button(kTagHome));
}

TEST(Map, AnOpenBoardLocksEverythingElseAndWobblesEveryFourSeconds) {
    Menus game;
    game.openWorld();
    interstitialAdsAvailable();
    game.press(kTagLifePlus);
    // Back, a level tap and a drag each try to get past the open board; none may close it, change
    // the scene or scroll the map.
    game.pressBack();
    game.tap(game.levelButton(1));
    game.drag({20, 900}, {20, 300});
    EXPECT_EQ(game.openBoards(), "buy_life");
    EXPECT_FALSE(stage().isChangingScene());
    EXPECT_EQ(game.scrollView()->offset().y, 0);
    EXPECT_FALSE(game.button(kTagHome) || game.button(kTagFreeCoin));

    const auto wobbles = [&] { return game.button(kTagBuy)->hasActions(); };
    // No wobble within 3.5 seconds, then one within the next 0.5, which puts it at about four.
    EXPECT_FALSE(game.waitUntil(wobbles, 3.5f));
    EXPECT_TRUE(game.waitUntil(wobbles, 0.5f));
}

TEST(Map, ItsButtonsReportToTheHostByMode) {
    for (const std::string mode : {"World", "Endless"}) {
        Menus game;
        mode == "World" ? game.openWorld() : game.openEndless();
        // Drops the calls made while the screen was opening, so that only the three presses below
        // are compared.
        game.host->calls.clear();
        for (const auto& [tag, online] : {std::pair{kTagLifePlus, true}, {kTagGoldPlus, true}, {kTagGoldPlus, false}}) {
            game.host->online = online;
            game.press(tag);
            game.press(kTagClose);
        }
        EXPECT_THAT(game.host->calls, ElementsAre("logCustomEvent(FreeGold_" + mode + ")", "checkInternet()",
                                                  "logCustomEvent(BuyGold_" + mode + ")", "checkInternet()"));
    }
}

TEST(Map, TheEndlessScreenHasItsLeaderboardAndHidesTheMapFromTouches) {
    Menus game;
    game.openEndless();
    game.host->calls.clear();
    game.tap(game.levelButton(1));
    game.drag({20, 900}, {20, 300});
    EXPECT_EQ(game.openBoards(), "");
    // A board is opened and closed in between, because closing one must not hand the hidden map
    // back to touches.
    game.press(kTagLifePlus);
    game.press(kTagClose);
    game.tap(game.levelButton(1));
    EXPECT_EQ(game.openBoards(), "");
    EXPECT_EQ(game.scrollView()->offset().y, 0);

    game.host->calls.clear();
    game.press(kTagHighscore);
    EXPECT_THAT(game.host->calls, ElementsAre("showLeaderBoard()", "logCustomEvent(Highscore_MapScreen)"));
}

TEST(Map, BirdsCrossWhateverPartIsInViewEveryEightSeconds) {
    Menus game;
    game.unlock(50);
    game.openWorld();
    const auto birdsInView = [&] {
        return std::ranges::count_if(game.shownNodes(), [](Node* node) {
            const auto* bird = dynamic_cast<Armature*>(node);
            // Birds outside the window do not count, so the result is 0 before and after a flight
            // although their nodes may exist.
            return bird && bird->movementName() == "map_bird" && Rect{0, 0, 576, 1024}.contains(bird->worldPosition());
        });
    };
    // The waits add up to 7, 9, 11 and 17 seconds. Three birds are in view at 9 and 17, just after
    // the eighth and sixteenth second, and none in between.
    for (const auto& [seconds, birds] : {std::pair{7, 0}, {2, 3}, {2, 0}, {6, 3}}) {
        game.wait(seconds);
        EXPECT_EQ(birdsInView(), birds);
    }
}

TEST(Map, AStoredLevelOutOfRangeIsMendedInMemoryOnly) {
    // Values below the range are used as level 1 and values above it as level 100, for the fox and
    // the buttons alike.
    for (const auto& [stored, used] : {std::pair{0, 1}, {-7, 1}, {101, 100}, {5000, 100}}) {
        Menus game;
        record().setLevelCompleted(stored);
        record().setPosMCAtLevel(stored);
        game.openWorld();
        EXPECT_TRUE(foxStandsAt(game, used));
        game.tap(game.levelButton(used));
        EXPECT_TRUE(game.offersLevel(used));
        // The record must keep the stored number, so opening the map may not write the mended one
        // back.
        EXPECT_EQ(record().getLevelCompleted(), stored);
        EXPECT_EQ(record().getPosMCAtLevel(), stored);
    }
}

// A plist tool that saves the table again may write the sides as truth values.
TEST(Map, TheFoxStandsOnTheSameSideWhenTheTableWritesItsSidesAsTruthValues) {
    Menus game;
    const std::vector<LevelMapEntry> table = readLevelTable();
    std::vector<int> levels;
    for (bool right : {true, false}) {
        // Takes the first level of each side, so both truth values are covered. The index is
        // raised by one to give a level number.
        levels.push_back(1 + static_cast<int>(std::ranges::find(table, right, &LevelMapEntry::right) - table.begin()));
    }
    const auto besideTheButton = [&](int level) {
        record().setLevelCompleted(level);
        record().setPosMCAtLevel(level);
        game.openWorld();
        return game.fox()->position() - game.levelButton(level)->position();
    };
    // Measured before the asset is replaced, as these are the places the changed table has to
    // reproduce.
    std::vector<Vec2> withNumbers;
    for (int level : levels) withNumbers.push_back(besideTheButton(level));

    std::string truths = readRequiredFile("positemlevel.plist");
    int sides = 0;
    for (size_t key = truths.find("<key>right</key>"); key != std::string::npos;
         key = truths.find("<key>right</key>", key + 1), ++sides) {
        const size_t value = truths.find("<string>", key);
        // The compared text is 18 characters long, digit included, and the same length is then
        // replaced.
        const bool right = truths.compare(value, 18, "<string>1</string>") == 0;
        ASSERT_TRUE(right || truths.compare(value, 18, "<string>0</string>") == 0);
        truths.replace(value, 18, right ? "<true/>" : "<false/>");
    }
    // Shows that every level's side was rewritten; a missed one would leave the test comparing
    // numbers with numbers.
    ASSERT_EQ(sides, kLevelCount);
    game.replaceAsset("positemlevel.plist", truths);
    for (size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(besideTheButton(levels[i]), withNumbers[i]) << levels[i];
}

TEST(Map, AnUnknownMissionIsShownAsTheFirstAndAShortTableIsAClearError) {
    Menus game;
    // One number below and one above the known missions; both must fall back to mission 1.
    for (int mission : {0, 6}) {
        game.replaceAsset("positemlevel.plist", levelTable(kLevelCount, mission));
        game.openWorld();
        EXPECT_EQ(game.levelButton(1)->frame()->name, "level_clear_press.png");
        game.tap(game.levelButton(1)->worldPosition());
        EXPECT_EQ(game.openBoards(), "map_mission1");
    }
    // One entry too few and an empty file must both fail on opening, with the table's name in the
    // message.
    for (const std::string& table : {levelTable(kLevelCount - 1, 1), std::string()}) {
        game.replaceAsset("positemlevel.plist", table);
        EXPECT_THAT([&] { game.openWorld(); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("positemlevel")));
    }
}
