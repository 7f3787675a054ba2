/*
 * Plays whole journeys across several screens, to find faults that show only when one scene
 * follows another. The first goes from a new record through a won level and then starts a second
 * game on the same data folder, so only what was saved links the two. The other goes round home,
 * map and play ten times, switching between world and endless. Both use goFromHomeToMap() for the
 * way in and play() to look into the running game.
 */
#include <set>

#include "Classes/Core/DataAds.h"
#include "tests/menus/Menus.h"
#include "tests/support/Game.h"

using namespace engine;

namespace {

// The layer is dereferenced unchecked, so call this only after the gameplay screen has arrived.
GameplayAccess play(const Menus& game) { return GameplayAccess(*game.layer<ScreenGameplay>()); }

// A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
// as well.
void goFromHomeToMap(Menus& game, int mode) {
    ASSERT_TRUE(game.arrivesAt<ScreenStart>());
    game.press(kTagMenuStart);
    game.pressWhenShown(mode);
    ASSERT_TRUE(game.arrivesAt<ScreenChooseLevel>());
}

}  // namespace

TEST(Journey, FromAFirstLaunchThroughLevel1ToLevel2AndASecondLaunchFindsIt) {
    // Declared outside the block so that the folder outlives the first game, which must be gone
    // before the second opens the same data.
    const TemporaryFolder saved;
    {
        Menus game{{.dataFolder = saved.path}};
        game.replaceAsset("level/level1.tmx",
                          level({"11111111111"}, {.mission = kMission_ClearOnTop, .shots = 3, .maxScore = 100}));
        game.launch();
        ASSERT_NO_FATAL_FAILURE(goFromHomeToMap(game, kTagModeWorld));
        game.tap(game.levelButton(1));
        game.press(kTagPlay);
        // The second press must not start another game; the event counted below would then appear
        // twice.
        game.press(kTagPlay);
        ASSERT_TRUE(game.arrivesAt<ScreenGameplay>());
        EXPECT_EQ(game.host->count("logCustomEventWithParam(PlayGame_World, 1)"), 1);

        ASSERT_TRUE(game.waitUntil([&] { return game.shown("board_tutorial.png"); }));
        game.tap({288, 600});
        game.wait(4);
        game.tap({288, 900});
        ASSERT_TRUE(game.waitUntil([&] { return game.button(kTagNextWin); }));
        game.wait(4);
        game.press(kTagNextWin);

        ASSERT_TRUE(game.arrivesAt<ScreenChooseLevel>());
        EXPECT_EQ(game.audio->music, "sound/music_bg_main.mp3");
        const Vec2 setOutFrom = game.fox()->position();
        game.wait(0.5f);
        // The fox walks 100 units in 1.5 seconds, so about 33 in half a second. The next level is
        // offered only after the walk.
        EXPECT_NEAR((game.fox()->position() - setOutFrom).length(), 0.5f * 100 / 1.5f, 2);
        EXPECT_EQ(game.openBoards(), "");
        EXPECT_TRUE(game.waitUntil([&] { return game.offersLevel(2); }, 6));
    }
    Menus game{{.dataFolder = saved.path}};
    game.launch();
    ASSERT_NO_FATAL_FAILURE(goFromHomeToMap(game, kTagModeWorld));
    EXPECT_EQ(record().getPosMCAtLevel(), 2);
    EXPECT_EQ(record().getLife(), kMaxLives);
    EXPECT_TRUE(game.shown("level_star3.png"));
    game.tap(game.levelButton(2));
    game.press(kTagPlay);
    ASSERT_TRUE(game.arrivesAt<ScreenGameplay>());
    EXPECT_EQ(play(game).level, 2);
}

// Each scene drops sheets as it goes, so a frame on the wrong sheet is missed only on a later round.
TEST(Journey, GoingBetweenHomeMapAndPlayManyTimesMissesNoFrame) {
    Menus game;
    // The world rounds play levels 13 to 17, which have to be open.
    record().setLevelCompleted(17);
    game.launch();
    std::set<std::string> endlessBackgrounds;
    // Even rounds play the world, odd ones endless. Halving the round gives 0 to 4 for both: round
    // 6 plays level 16, round 7 the map button 3.
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        const bool world = round % 2 == 0;
        // Leaving a game costs a life, as the 4 on the map shows further down, so without this the
        // lives would run out.
        record().setLife(kMaxLives);
        ASSERT_NO_FATAL_FAILURE(goFromHomeToMap(game, world ? kTagModeWorld : kTagModeEndless));
        EXPECT_EQ(DataAds::getInstance()->getCurrentScene(), kSceneLevel);
        if (world) {
            game.tap(game.levelButton(13 + round / 2));
            game.press(kTagPlay);
        } else {
            game.tap(game.shown(format("btn_map%i_normal.png", round / 2)));
        }
        ASSERT_TRUE(game.arrivesAt<ScreenGameplay>());
        EXPECT_EQ(play(game).level, world ? 13 + round / 2 : 0);
        if (!world) endlessBackgrounds.insert(play(game).spriteBackground->frame()->name);

        // The pause button is pressed only once play has begun.
        ASSERT_TRUE(game.waitUntil([&] { return play(game).gameState == kState_Playing; }));
        for (int tag : {kTagPause, kTagHomePause, kTagOk}) game.pressWhenShown(tag);
        ASSERT_TRUE(game.arrivesAt<ScreenChooseLevel>());
        EXPECT_EQ(game.button(kTagHighscore) == nullptr, world);
        EXPECT_TRUE(game.showsText("4") && !game.showsText("Full"));
        game.press(kTagHome);
    }
    ASSERT_TRUE(game.arrivesAt<ScreenStart>());
    EXPECT_EQ(DataAds::getInstance()->getCurrentScene(), kNone);
    // Five map buttons must lead to five different backgrounds; the set would swallow a repeated
    // one.
    EXPECT_EQ(endlessBackgrounds.size(), 5u);
    EXPECT_EQ(game.host->count("logCustomEvent(PlayGame_Endless)"), 5);
}
