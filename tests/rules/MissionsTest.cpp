/*
 * Tests how a level ends: each mission is won, lost or carried on into the offer of more shots,
 * and the leftover shots are fired as bonus. A test builds a small level with its own mission,
 * shots and score limit, fires, and lets the game play out to the state in which it stops. Winning
 * takes both a fulfilled mission and a star, so a low maxScore lets one shot suffice and a high
 * one holds the win back. Many of the tests are about timing, as the end must not be judged while
 * a shot flies, a group pops or balls still fall.
 */
#include "tests/rules/Rules.h"

using namespace engine;

namespace {

struct Mission {
    const char* name;
    MISSION mission;
    Rows board;  // fulfilled by one shot of slot 1 straight up
    // A null textAfter skips the check at the end, as for the timer, whose remaining seconds are
    // not fixed here.
    const char *textBefore, *textAfter;
};

// The texts can be counted off the boards. In the first, two of the top row's 11 cells start empty
// and five 1s pop, so 2/6 becomes 7/6. In the rescue, three animals fall where two are asked for.
const Mission kMissions[] = {
    {"clear on top", kMission_ClearOnTop, {"KK.11111.@2"}, "2/6", "7/6"},
    {"dragon", kMission_Dragon, {"....11...K", "NHET", "W"}, "0/5", "5/5"},
    {"dragon by a row blast", kMission_Dragon, {"KKKKKKK", "NHETW="}, "0/5", "5/5"},
    {"score", kMission_RequiredScore, {"....11"}, "4", "4"},
    {"rescue, with one too many", kMission_RescueAnimal, {"K...11", ".AAA"}, "0/2", "3/2"},
    {"timer", kMission_Timer, {"....11"}, "60", nullptr},
};

TEST(Missions, EachIsWonOnceEvenByTheLastShot) {
    for (const Mission& each : kMissions) {
        // With one shot the win comes from the last ball; with four, three are left over as bonus.
        for (int shots : {1, 4}) {
            SCOPED_TRACE(format("%s with %i shots", each.name, shots));
            CleanGame game{level(each.board, {.mission = each.mission, .shots = shots, .maxScore = 20, .animals = 2})};
            EXPECT_TRUE(game.showsText(each.textBefore));
            game.shootUp(slot(1));
            ASSERT_EQ(game.playOut(), kState_GameWin);
            game.wait(10);
            EXPECT_TRUE(!each.textAfter || game.showsText(each.textAfter));
            EXPECT_EQ(game.board(), rows({}));
            EXPECT_EQ(game->numberRemainBall, 0);
            // Counted after ten more seconds, so a second win that came late would be caught.
            EXPECT_EQ(game.audio->count("win"), 1);
            EXPECT_LE(game.audio->count("clear_thetop"), 1);
            // One shot is spent on the win, so 4 shots leave 3, worth at least 600 points. The
            // timer mission has none.
            const int bonusShots = each.mission == kMission_Timer ? 0 : shots - 1;
            EXPECT_GE(game.score(), 200 * bonusShots);
        }
    }
}

TEST(Missions, TheLastShotThatFailsLeadsToTheOfferOnceAllHasLanded) {
    for (MISSION mission : {kMission_ClearOnTop, kMission_Dragon, kMission_RequiredScore, kMission_RescueAnimal}) {
        // Color 1 pops the pair and drops the K that hangs from it; color 2 matches nothing.
        // Neither fulfils a mission, so both must end in the offer.
        for (int color : {1, 2}) {
            CleanGame game{level({"KKKK11KKKKK", "....K"}, {.mission = mission, .shots = 1})};
            game.shootAt({1, 5}, slot(color));
            EXPECT_EQ(game.playOut(), kState_OutOfBubble);
            EXPECT_EQ(game.score() >= 230, color == 1);
            EXPECT_EQ(game.fallingBalls(), 0);
        }
    }
}

TEST(Missions, AWinningShotIsNotCutOffByAPollThatAnEarlierOneStarted) {
    CleanGame game{level({"KKKK11K...."}, {.mission = kMission_ClearOnTop, .shots = 1, .maxScore = 20})};
    game.shootUp(slot(1));
    // Starts the check by hand while the single shot is in the air: no shots are left and the
    // mission is still open, which must not yet count as lost.
    game->scene.runCheckFallingBalls();
    EXPECT_EQ(game.playOut(), kState_GameWin);
}

TEST(Missions, APollThatMeetsTheLastGroupStillPoppingWaitsForWhatItDrops) {
    // The first shot pops the 2s of row 1, and the second the 1s of row 0 that hold them.
    CleanGame game{level({"11111111111", "2222222222"}, {.mission = kMission_ClearOnTop, .shots = 2, .maxScore = 20})};
    game.shootUp(slot(2));
    game.awaitLanding();
    // Fired while the first group pops, so that its falling check finds no shot left and starts the lose poll.
    game.shootAt({1, 0}, slot(1));
    ASSERT_TRUE(game->isBursting());
    game.awaitLanding();
    // From the wall to the far end of the top row it pops for longer than the poll's half second.
    ASSERT_TRUE(game->isShooterAtRest() && game->isBursting());
    EXPECT_EQ(game.playOut(), kState_GameWin);
}

TEST(Missions, AStarFromTheLastBallsToLandStillWins) {
    for (MISSION mission : {kMission_RequiredScore, kMission_ClearOnTop}) {
        CleanGame game{level({"KKKKK11KKKK"}, {.mission = mission, .shots = 1, .maxScore = 1000})};
        if (mission == kMission_ClearOnTop) {
            // Four cells emptied here and the two 1s that the shot pops make the six that the
            // mission asks for, so just the star is missing.
            for (int column = 0; column < 4; ++column) game->ballAt({0, column})->explosion(false);
        }
        game.shootUp(slot(mission == kMission_ClearOnTop ? 1 : 2));
        game.awaitLanding();
        ASSERT_EQ(game->starsEarned(), 0);
        // The first star comes at 200 of 1000 points, so this brings it after the last shot has
        // landed without a match.
        if (mission == kMission_RequiredScore) game->increaseScore(200);
        EXPECT_EQ(game.playOut(), kState_GameWin);
    }
}

TEST(Missions, APollWaitsWhileThePauseBoardIsOpen) {
    CleanGame game{level({"K...11"}, {.shots = 1})};
    game.shootUp(slot(1));
    game.awaitLanding();
    game.pressBack();
    // Much longer than the poll's half second, so a poll that ran on behind the board would have
    // ended the level by now.
    game.wait(5);
    EXPECT_EQ(game->gameState, kState_Board);
    game.pressBack();
    EXPECT_EQ(game.playOut(), kState_OutOfBubble);
}

TEST(Missions, StarsComeAtTheirSharesAndTheThirdEndsAScoreLevel) {
    CleanGame game{level({"K"}, {.shots = 5, .maxScore = 1000})};
    // The points add up to 199, 200, 499, 500, 999 and 1000, one short of each star and then right
    // on it: the stars come at 20, 50 and 100 percent of maxScore.
    for (const auto& [points, stars] : {std::pair{199, 0}, {1, 1}, {299, 1}, {1, 2}, {499, 2}, {1, 3}}) {
        EXPECT_TRUE(game->takesMoves());
        game->increaseScore(points);
        EXPECT_EQ(game->starsEarned(), stars);
    }
    EXPECT_FALSE(game->takesMoves());
    EXPECT_EQ(game.playOut(), kState_GameWin);
    // The level ends with its five shots unused, and each is worth at least 200.
    EXPECT_GE(game.score(), 1000 + 5 * 200);
}

TEST(Finish, WaitsForAShotThatIsStillInTheAir) {
    CleanGame game{level({"K"}, {.shots = 3, .maxScore = 10})};
    game.choose(kTool_Bomb);
    // Aimed to the side, so the bomb is still on its way when the three stars end the level.
    game.shootToward({570, 255});
    for (int star = 0; star < 3; ++star) game->increaseScore(10);
    ASSERT_TRUE(game.waitUntil([&] { return game.fallingBalls() > 0; }));
    // The first bonus ball may drop only after the bomb has landed and the shooter's ball is back
    // in its place.
    EXPECT_EQ(game->readyBall->position(), game->readyBall->getOriginalPos());
    // The bonus ball must take a plain color and not the bomb that was chosen last.
    EXPECT_TRUE(isPlainColor(game->poolBallFalling[0]->getType()));
    EXPECT_EQ(game.playOut(), kState_GameWin);
}

TEST(Finish, SlidesAScrolledMapBackBeforeItDrops) {
    Rows board(12, "KKKKKKKKKK");
    board.insert(board.end(), {"....11", "...A"});
    CleanGame game{level(board, {.mission = kMission_RescueAnimal, .shots = 2, .maxScore = 1000})};
    game.shootUp(slot(1));
    ASSERT_TRUE(game.waitUntil([&] { return game.audio->count("clear_thetop") > 0; }));
    // Measured at the moment the sound starts: by then the map, scrolled for its 14 rows, must be
    // back at the top.
    EXPECT_NEAR(game.pointOf({0, 0}).y, 1024 - 57 - 24, 1);
    EXPECT_EQ(game.playOut(), kState_GameWin);
}

TEST(Finish, AContinueAfterAFulfilledMissionIsFiredAsBonusShots) {
    CleanGame game{level({"....11"}, {.mission = kMission_ClearOnTop, .shots = 1, .maxScore = 5000})};
    MyDataUser::getInstance()->setGold(3);
    game.shootUp(slot(1));
    // The top is cleared, but one shot earns no star out of 5000 points, so the level is not won
    // yet.
    ASSERT_EQ(game.playOut(), kState_OutOfBubble);
    game.wait(1);
    game.press(kTagBuy);
    EXPECT_EQ(game.playOut(), kState_GameWin);
    // The bought shots are fired as bonus and bring at least 1400 points, enough for the first
    // star at 1000.
    EXPECT_GE(game.score(), 7 * 200);
}

TEST(TimerMission, AShotFiredInTimeIsPlayedOutButNoneIsFiredAtZero) {
    struct Case {
        float lead;  // seconds from the shot to 0: it bursts at 0, or is still in the air
        bool hits;
        GAMEPLAY_STATE end;
    };
    for (const Case& each : {Case{0.15f, true, kState_GameWin},
                             {0.15f, false, kState_OutOfBubble},
                             {0.65f, true, kState_GameWin},
                             {0.65f, false, kState_OutOfBubble}}) {
        SCOPED_TRACE(format("%s %.2f s before 0", each.hits ? "a hit" : "a miss", each.lead));
        CleanGame game{level({"....11"}, {.mission = kMission_Timer, .maxScore = 20, .seconds = 12})};
        const int lives = MyDataUser::getInstance()->getLife();
        game.waitUntil([&] { return game->timeRemain == 1; });
        // The last second has just begun, so a lead of 0.15 fires after 0.85 seconds and is still
        // flying at 0, while a lead of 0.65 has already landed.
        game.wait(1 - each.lead);
        game.shootUp(slot(each.hits ? 1 : 2));
        ASSERT_TRUE(game.waitUntil([&] { return game->timeRemain == 0; }));
        EXPECT_EQ(game->readyBall->isFlying(), each.lead < 0.5f);

        ASSERT_TRUE(game.waitUntil([&] { return game->isShooterAtRest(); }, 2));
        // The game is still in its playing state, so it is the clock and not the state that
        // refuses the next shot.
        EXPECT_EQ(game->gameState, kState_Playing);
        const int shots = game->numberRemainBall;
        game.shootUp();
        EXPECT_FALSE(game->readyBall->isFlying());
        EXPECT_EQ(game->numberRemainBall, shots);

        EXPECT_EQ(game.playOut(), each.end);
        EXPECT_EQ(game->timeRemain, 0);
        EXPECT_EQ(game.audio->count("mc_comeon"), 2);
        game.wait(2);
        // Holds for the misses too: two seconds into the offer no life has been taken.
        EXPECT_EQ(MyDataUser::getInstance()->getLife(), lives);
    }
}

TEST(SwapTutorial, HoldsLevelOneAfterItsFirstShotUntilTheSwapIsTried) {
    CleanGame game{level({"K23"}), {.number = 1}};
    game.playUp(slot(1));
    // The tutorial holds this shot back: the state is a board, and the count stays at 19 after the
    // first of 20 shots.
    game.shootUp();
    EXPECT_EQ(game->gameState, kState_Board);
    EXPECT_EQ(game->numberRemainBall, 19);
    game.swap();
    // After the swap the shooter fires again, and the count goes on to 18.
    game.playUp(slot(2));
    EXPECT_EQ(game->numberRemainBall, 18);
    EXPECT_TRUE(game.button(kTagPause));
}

}  // namespace
