/*
 * Plays the splash screen, the home menu, its help, about and more-games pages as a user would,
 * through a simulated game called Menus. A test launches the game or opens home directly, sends
 * presses, taps, drags or the Back key, lets time pass and then looks at what is shown, what the
 * audio played and which calls reached the host. Scene changes take time, so a test waits for
 * arrivesAt() before it touches the next screen. The host's call list grows through a game and is
 * cleared where only later calls matter.
 */
#include "Classes/Menus/ScreenHelp.h"
#include "Classes/Menus/ScreenInfomation.h"
#include "Classes/Menus/ScreenMoregame.h"
#include "Classes/Menus/ScreenSflash.h"
#include "engine/data/Files.h"
#include "tests/menus/Menus.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {
// Compared with the track that is playing; an empty name means that none is.
constexpr const char* kMusic = "sound/music_bg_main.mp3";
}  // namespace

TEST(Splash, PreloadsEverythingAndHandsOverOnceWhateverThePlayerDoes) {
    for (bool music : {true, false}) {
        Menus game;
        game.host->online = false;
        record().setMusic(music);
        game.launch();
        // Neither the Back key nor a tap may skip the splash or start a second handover. A second
        // one would show below as repeated host calls, since the list must match exactly and in
        // order.
        game.pressBack();
        game.tap({288, 532});
        game.wait(1);
        EXPECT_TRUE(game.layer<ScreenSflash>());
        EXPECT_EQ(game.audio->music, "");

        ASSERT_TRUE(game.arrivesAt<ScreenStart>());
        EXPECT_EQ(game.audio->music, music ? kMusic : "");
        EXPECT_THAT(game.host->calls, ElementsAre("loadRewardInterstitial()", "promoteRateGame()",
                                                  "logCustomEvent(HomeScreen)", "checkInternet()"));
        EXPECT_EQ(game.audio->preloaded.size(), 4u + 40u);
        // Reading each file back catches a preloaded name that has no file behind it.
        for (const std::string& file : game.audio->preloaded) EXPECT_TRUE(readWholeFile(findFile(file))) << file;
        EXPECT_TRUE(textures().contains("sprite_sheet_board_tutorial.pvr.ccz"));
        // The splash's own background must leave the texture cache once home is there, while the
        // preloaded sheet stays.
        EXPECT_FALSE(textures().contains("other_bg/bg_sflash.png"));
    }
}

TEST(Splash, ASheetThatFailsToLoadDoesNotHoldItUp) {
    Menus game;
    game.replaceAsset("sprite_sheet_board_tutorial.pvr.ccz", "damaged");
    game.launch();
    EXPECT_TRUE(game.arrivesAt<ScreenStart>());
}

TEST(Home, OneSubMenuIsOpenAtATimeAndPressesWhileItMovesAreDropped) {
    // One press and the state once everything has come to rest. settingEvents is a running total
    // that grows only when the settings open: the second and third presses on that button find
    // them closed and open, so it goes from 1 to 2 and stays there.
    struct Step {
        int pressed;
        bool modesOpen, settingsOpen;
        int settingEvents;
    };
    Menus game;
    game.openHome();
    for (const Step& step : {Step{kTagMenuStart, true, false, 0},
                             {kTagMenuStart, false, false, 0},
                             {kTagMenuSetting, false, true, 1},
                             {kTagMenuStart, true, false, 1},
                             {kTagMenuSetting, false, true, 2},
                             {kTagMenuSetting, false, false, 2}}) {
        game.press(step.pressed);
        // While the sub-menus move, neither offers its buttons, whichever way they are going.
        EXPECT_FALSE(game.button(kTagModeWorld) || game.button(kTagSettingHelp));
        // These two presses come during the movement and must change nothing; otherwise the states
        // checked after the wait would be different ones.
        game.press(kTagMenuStart);
        game.press(kTagMenuSetting);
        game.wait(2);
        EXPECT_EQ(game.button(kTagModeWorld) != nullptr, step.modesOpen);
        EXPECT_EQ(game.button(kTagSettingHelp) != nullptr, step.settingsOpen);
        EXPECT_EQ(game.host->count("logCustomEvent(Setting)"), step.settingEvents);
    }
    // Three presses in each of six steps: the dropped ones click as well.
    EXPECT_EQ(game.audio->count("btn_click"), 6 * 3);
}

TEST(Home, EachPlayModeOpensItsMapAndLeavesTheMusicPlaying) {
    for (bool world : {true, false}) {
        Menus game;
        game.launch();
        ASSERT_TRUE(game.arrivesAt<ScreenStart>());
        game.press(kTagMenuStart);
        game.pressWhenShown(world ? kTagModeWorld : kTagModeEndless);
        ASSERT_TRUE(game.arrivesAt<ScreenChooseLevel>());
        // The map picture and the highscore button belong to the endless map, so each must be
        // missing exactly when the world was chosen.
        EXPECT_EQ(game.shown("btn_map0_normal.png") == nullptr, world);
        EXPECT_EQ(game.button(kTagHighscore) == nullptr, world);
        EXPECT_EQ(game.host->count(world ? "logCustomEvent(Map_World)" : "logCustomEvent(Map_Endless)"), 1);
        // The track that started at home plays on, so it is not started a second time.
        EXPECT_EQ(game.audio->musicStarts, 1);
        EXPECT_FALSE(textures().contains("sprite_sheet_start_menu.pvr.ccz"));
    }
}

TEST(Home, TheSwitchesActAtOnceAndANewMenuShowsThem) {
    Menus game;
    game.launch();
    ASSERT_TRUE(game.arrivesAt<ScreenStart>());
    game.press(kTagMenuSetting);
    game.pressWhenShown(kTagSettingMusic);
    game.press(kTagSettingSound);
    EXPECT_EQ(game.audio->music, "");
    EXPECT_FALSE(record().getMusic() || record().getSound());
    EXPECT_TRUE(game.shown("btn_nomusic_normal1.png") && game.shown("btn_nosound_normal1.png"));
    // Settings, music and sound make three clicks: the press that turns the sound off is still
    // heard.
    EXPECT_EQ(game.audio->count("btn_click"), 3);

    game.press(kTagSettingHelp);
    ASSERT_TRUE(game.arrivesAt<ScreenHelp>());
    game.press(kTagBack);
    ASSERT_TRUE(game.arrivesAt<ScreenStart>());
    // Home was built anew after the help page, so its pictures have to come from the record.
    game.press(kTagMenuSetting);
    game.wait(1);
    EXPECT_TRUE(game.shown("btn_nomusic_normal1.png") && game.shown("btn_nosound_normal1.png"));
    game.press(kTagSettingMusic);
    game.press(kTagSettingSound);
    EXPECT_EQ(game.audio->music, kMusic);
    EXPECT_TRUE(record().getMusic() && record().getSound());
    EXPECT_TRUE(game.shown("btn_music_normal1.png") && game.shown("btn_sound_normal1.png"));
    // Still three: the five presses since then were made with the sound off, and that includes the
    // one that turned it on again.
    EXPECT_EQ(game.audio->count("btn_click"), 3);
}

TEST(Home, TheGameEndsOnlyByTheRateBoardsCloseButton) {
    Menus game;
    game.openHome();
    game.pressBack();
    EXPECT_EQ(game.openBoards(), "quit_game");
    EXPECT_FALSE(game.button(kTagMenuMoreGame));
    game.press(kTagClose);
    EXPECT_EQ(game.openBoards(), "");

    // Opening home has made host calls of its own, which would spoil the exact list below.
    game.host->calls.clear();
    game.pressBack();
    game.press(kTagOk);
    // With the rate board open the Back key neither closes it nor quits.
    game.pressBack();
    EXPECT_EQ(game.openBoards(), "rate_game");
    // Agreeing to rate opens the store page and returns to home; only closing this board, as at
    // the end, asks the stage to quit.
    game.press(kTagOk);
    EXPECT_THAT(game.host->calls,
                ElementsAre("openURL(market://details?id=tolvane.vn.vossary2)", "logEventRateApp(PopupRateInGame)"));
    EXPECT_EQ(game.openBoards(), "");
    EXPECT_FALSE(game.shown("bg_smallblack.png"));
    EXPECT_TRUE(game.button(kTagMenuMoreGame));
    EXPECT_FALSE(stage().isQuitRequested());

    game.pressBack();
    game.press(kTagOk);
    game.press(kTagClose);
    EXPECT_TRUE(stage().isQuitRequested());
}

TEST(Pages, AboutWaitsThenRollsUpwardsAndComesRoundAgain) {
    Menus game;
    game.openHome();
    game.press(kTagMenuSetting);
    game.pressWhenShown(kTagSettingAbout);
    ASSERT_TRUE(game.arrivesAt<ScreenInfomation>());
    const Sprite* picture = game.shown("content_about.png");
    // The top edge of the picture as a fraction of 1024, growing upwards.
    const auto top = [&] { return picture->worldBox().top() / 1024; };
    game.wait(1.5f);
    EXPECT_NEAR(top(), 0.765f, 0.001f);
    // The picture rests at 0.765, then jumps down to 0.11 and rises from there by 0.05 a second:
    // after 12 seconds it is at 0.11 + 0.6 = 0.71. The limit of 0.7 lies between the two
    // positions, so it notices the jump.
    ASSERT_TRUE(game.waitUntil([&] { return top() < 0.7f; }));
    EXPECT_NEAR(top(), 0.11f, 0.002f);
    game.wait(12);
    EXPECT_NEAR(top(), 0.11f + 12 * 0.05f, 0.005f);

    game.audio->played.clear();
    // A key other than Back must not leave the page.
    stage().keyReleased(kKeyBack + 1);
    EXPECT_FALSE(stage().isChangingScene());
    game.pressBack();
    EXPECT_TRUE(game.arrivesAt<ScreenStart>());
    EXPECT_THAT(game.audio->played, IsEmpty());
}

TEST(Pages, ATapOnAGameOpensItsStorePageAndADragOnlyScrolls) {
    for (Size shape : kScreenShapes) {
        Menus game{{.frame = shape}};
        game.openHome();
        game.press(kTagMenuMoreGame);
        ASSERT_TRUE(game.arrivesAt<ScreenMoregame>());
        EXPECT_EQ(game.host->count("logCustomEvent(MoreGame)"), 1);

        game.host->calls.clear();
        game.tap(game.shown("board_moregame_ashfallow_normal.png"));
        // The drag lies between two taps, and the exact list below has room for the calls of the
        // taps only.
        game.drag({288, 200}, {288, 600});
        game.wait(1);
        game.tap(game.shown("board_moregame_tintwell_normal.png"));
        EXPECT_THAT(game.host->calls,
                    ElementsAre("openURL(market://details?id=tolvane.ashfallow)", "logEventMoreGame(ashfallow)",
                                "openURL(market://details?id=tolvane.tintwell)", "logEventMoreGame(tintwell)"));
        game.press(kTagBack);
        EXPECT_TRUE(game.arrivesAt<ScreenStart>());
    }
}

TEST(Promotion, HomeAndMapEachAskForItButOnlyOnline) {
    for (bool online : {true, false}) {
        Menus game;
        game.host->online = online;
        AdsMoreGame::getInstance()->setServer("");
        game.openWorld();
        // Gives the requests time to finish; the log then holds one line for home and one for the
        // map, or none when offline.
        game.wait(1);
        EXPECT_EQ(std::ranges::count(game.logLines, "onRequestDataAdsDone"), online ? 2 : 0);
    }
}
