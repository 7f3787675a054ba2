/*
 * Plays whole attempts at a level and checks what a win, a paid continuation and a defeat leave on
 * the screen, in the stored record and in the calls to host and audio. The helpers read labels and
 * stars from the scene, while `stored` reads the record, so a test can compare both views of one
 * result. Order matters throughout: a board must have arrived before its labels are read or its
 * buttons pressed, and startsAfresh has to succeed before the next attempt is won or lost.
 */
#include "Classes/Host/HostCallbacks.h"
#include "tests/flow/Attempt.h"

using namespace engine;

namespace {

// kMission_Endless is left out: the tests that loop over this list win their attempts, whereas an
// endless run ends on the game over board.
constexpr MISSION kMissions[] = {kMission_ClearOnTop, kMission_Dragon, kMission_RequiredScore, kMission_RescueAnimal,
                                 kMission_Timer};
// As maxScore it puts even the first star out of reach, since that star takes a fifth of maxScore,
// here 200,000 points.
constexpr int kUnreachableScore = 1'000'000;

std::string scoreOf(const Attempt& play) { return play.scene()->child<Label>(kTagScoreLabel)->text(); }

// A hidden label reads as "", the same as a shown label without text. The board must already be in
// the scene, because the pointer to it is used unchecked.
std::string onBoard(const Attempt& play, int boardTag, int labelTag) {
    const Label* label = play.scene()->child(boardTag)->child<Label>(labelTag);
    return label->isShown() ? label->text() : "";
}

// A star counts once its position lies inside its parent's box, so one that is shown but still
// outside adds nothing. The number is final only when the stars have come to rest.
int starsOnBoard(const Attempt& play) {
    int landed = 0;
    for (const char* frame : {"star_win_1.png", "star_win_2.png", "star_win_3.png"}) {
        const Node* star = play.shown(frame);
        landed += star && star->parent()->worldBox().contains(star->worldPosition());
    }
    return landed;
}

TEST(Win, EachMissionUnlocksTheNextLevelAndCostsNothing) {
    for (const MISSION mission : kMissions) {
        SCOPED_TRACE(mission);
        Attempt play{{.mission = mission, .maxScore = 100, .lives = 3}};
        play.fulfilMission();
        // The pause button goes before the board comes. The back key is pressed in this gap and
        // must not open a board of its own.
        EXPECT_TRUE(play.waitUntil([&] { return !play.button(kTagPause); }, 10));
        play.pressBack();
        EXPECT_EQ(play.boards(), Boards{});

        ASSERT_TRUE(play.waitForBoard("gamewin"));
        EXPECT_EQ(stored("levelCompleted"), 21);
        EXPECT_EQ(stored("rateStar20"), 3);
        // The next button is not there yet when the board has just arrived.
        EXPECT_FALSE(play.button(kTagNextWin));
        play.wait(5);
        EXPECT_EQ(starsOnBoard(play), 3);
        EXPECT_EQ(onBoard(play, kTagBoardGameWin, kTagWinLevel), "L 20");
        EXPECT_EQ(onBoard(play, kTagBoardGameWin, kTagWinScore), scoreOf(play));
        EXPECT_EQ(play.audio->music, "");
        EXPECT_EQ(play.audio->count("win"), 1);
        EXPECT_EQ(play.host->count("logEventFinishGame(WorldMode, 20, true)"), 1);
        // Lives and gold are the same as at the start: 3 were given, and 10 is the gold an attempt
        // has unless told otherwise.
        EXPECT_EQ(stored("life"), 3);
        EXPECT_EQ(stored("gold"), 10);
    }
}

TEST(Win, AReplayOnlyEverRaisesTheStars) {
    // A trial win supplies the score from which the cases derive their maxScore. It relies on an
    // attempt with the same moves giving the same score, and its Attempt is gone before the next
    // one is built.
    const auto scoreOfAWin = [] {
        Attempt play;
        play.win();
        return std::stoi(scoreOf(play));
    }();
    struct Case {
        // `percent` is the share of maxScore that the win reaches. With a score of 3000, 30 gives
        // a maxScore of 10000 and one star, which leaves the stored 3 alone; 70 gives 4285 and two
        // stars, which raise the stored 1 to 2.
        int percent, earned, before, after;
    };
    for (const Case& test : {Case{30, 1, 3, 3}, {70, 2, 1, 2}}) {
        Attempt play{{.maxScore = scoreOfAWin * 100 / test.percent, .unlocked = 25}};
        MyDataUser::getInstance()->setRateStar("rateStar20", test.before);
        // The stars of the neighbouring level have to survive the win untouched, just as
        // levelCompleted must stay at 25 and not fall back to 21.
        MyDataUser::getInstance()->setRateStar("rateStar21", 2);
        play.win();
        EXPECT_EQ(starsOnBoard(play), test.earned);
        EXPECT_EQ(stored("rateStar20"), test.after);
        EXPECT_EQ(stored("rateStar21"), 2);
        EXPECT_EQ(stored("levelCompleted"), 25);
    }
}

TEST(Win, EveryWayOnIsFree) {
    Attempt play{{.maxScore = 100, .lives = 1}};
    play.win();
    play.press(kTagShareWin);
    EXPECT_EQ(play.host->count("showShareJNI()"), 1);
    play.press(kTagRetryWin);
    ASSERT_TRUE(play.startsAfresh());
    for (const int way : {kTagNextWin, kTagHomeWin}) {
        play.win();
        play.press(way);
        ASSERT_TRUE(play.isOnMap());
        play.wait(10);
        // Only the next button makes the map offer play by itself; after the home button no play
        // button appears within the ten seconds.
        EXPECT_EQ(play.button(kTagPlay) != nullptr, way == kTagNextWin);
        play.enterLevel();
        ASSERT_TRUE(play.startsAfresh());
    }
    // Three wins and three fresh starts have not used up the single life. levelCompleted is still
    // 21, so each of these wins was on the same level 20.
    EXPECT_EQ(stored("life"), 1);
    EXPECT_EQ(stored("levelCompleted"), 21);
}

TEST(Continue, GivesSevenShotsOrTwentySecondsForThreeGold) {
    for (const MISSION mission : kMissions) {
        SCOPED_TRACE(mission);
        const bool timed = mission == kMission_Timer;
        // Three gold is exactly the price, so the purchase must leave 0, and three seconds let the
        // timer mission run out soon.
        Attempt play{{.mission = mission, .maxScore = 100, .seconds = 3, .gold = 3}};
        play.runOut();
        // The back key must not dismiss the offer, as the next steps still find its picture and
        // its buy button.
        play.pressBack();
        EXPECT_TRUE(play.shown(timed ? "board_outofbubble_label_timer.png" : "board_outofbubble_label_ball.png"));
        play.press(kTagBuy);
        EXPECT_TRUE(play.isInPlay());
        EXPECT_TRUE(timed ? play.showsText("20") : play.shotsOnSign() == "7");
        EXPECT_EQ(stored("gold"), 0);
        play.win();
        EXPECT_EQ(stored("life"), 5);
    }
}

TEST(Continue, AfterAMissionFulfilledWithoutAStarItsShotsAreBonusShots) {
    // The timer mission is absent because a purchase there adds seconds, not shots.
    for (const MISSION mission :
         {kMission_ClearOnTop, kMission_Dragon, kMission_RequiredScore, kMission_RescueAnimal}) {
        SCOPED_TRACE(mission);
        int firstScore = 0, secondScore = 0;
        {
            Attempt play{{.mission = mission, .maxScore = kUnreachableScore}};
            play.fulfilMission();
            ASSERT_TRUE(play.waitForBoard("outofbubble"));
            firstScore = std::stoi(scoreOf(play));
            play.press(kTagBuy);
            ASSERT_TRUE(play.waitForBoard("outofbubble"));
            secondScore = std::stoi(scoreOf(play));
            // Each of the seven bought shots has to bring at least 200 points, 1400 together, and
            // none may be left on the sign for the player to shoot.
            EXPECT_GE(secondScore, firstScore + 7 * 200);
            EXPECT_EQ(play.shotsOnSign(), "0");
        }
        // The same game, but with the first star between the two scores.
        Attempt play{{.mission = mission, .maxScore = 5 * (firstScore + secondScore) / 2}};
        play.fulfilMission();
        ASSERT_TRUE(play.waitForBoard("outofbubble"));
        play.press(kTagBuy);
        EXPECT_TRUE(play.waitForBoard("gamewin"));
        EXPECT_EQ(stored("gold"), 7);
    }
}

TEST(GameOver, CostsOneLifeWhicheverWayThePlayerGoesOn) {
    Attempt play{{.lives = 2}};
    play.lose();
    play.pressBack();
    EXPECT_EQ(play.boards(), Boards{"gameover"});
    EXPECT_EQ(onBoard(play, kTagBoardGameOver, kTagGameOverLevel), "L 20");
    // A level shows no best score, so the hidden label reads as "".
    EXPECT_EQ(onBoard(play, kTagBoardGameOver, kTagGameOverBest), "");
    EXPECT_FALSE(play.button(kTagHighscore));
    EXPECT_EQ(play.audio->music, "");
    EXPECT_EQ(play.host->count("logEventFinishGame(WorldMode, 20, false)"), 1);
    play.press(kTagRetryGameOver);
    ASSERT_TRUE(play.startsAfresh());
    EXPECT_EQ(stored("life"), 1);

    play.lose();
    play.press(kTagHomeGameOver);
    EXPECT_TRUE(play.isOnMap());
    // Going home costs as much as the retry did: 2 lives, then 1, then 0.
    EXPECT_EQ(stored("life"), 0);
    EXPECT_EQ(stored("gold"), 10);
    EXPECT_EQ(stored("levelCompleted"), 20);
}

TEST(GameOver, AnEndlessRunSubmitsTheBestScore) {
    // A best score of 1 is beaten by the run, which the ASSERT_GT below makes sure of, while the
    // large one covers a record that stands. In both cases the greater number must be stored,
    // shown and submitted.
    for (const int best : {1, kUnreachableScore}) {
        Attempt play{{.mission = kMission_Endless}};
        MyDataUser::getInstance()->setBestScore(best);
        // The limit of 500 shots makes a run that never ends fail at the next assertion instead of
        // hanging.
        for (int shot = 0; play.boards().empty() && shot < 500; ++shot) {
            // The targets run from x = 60 to 509 in jumps: 60, 157, 254, 351, 448, 95 and so on.
            // As 97 and 450 share no factor, 450 different columns are hit before one repeats.
            play.tap({60.0f + shot * 97 % 450, 700});
            play.wait(1);
        }
        ASSERT_EQ(play.boards(), Boards{"gameover"});
        const int score = std::stoi(scoreOf(play));
        ASSERT_GT(score, 1);
        EXPECT_EQ(stored("bestScore"), std::max(score, best));
        EXPECT_EQ(onBoard(play, kTagBoardGameOver, kTagGameOverScore), scoreOf(play));
        EXPECT_EQ(onBoard(play, kTagBoardGameOver, kTagGameOverBest), std::to_string(std::max(score, best)));
        EXPECT_EQ(play.host->count(format("submitScore(%i)", std::max(score, best))), 1);
        EXPECT_EQ(play.host->count("logEventFinishGame(Endless, 0, false)"), 1);
        EXPECT_EQ(stored("life"), 4);
        EXPECT_FALSE(play.button(kTagPause));
        play.press(kTagHighscore);
        EXPECT_EQ(play.host->count("showLeaderBoard()"), 1);
    }
}

TEST(GameOver, TheHostsNotificationTakesOneLifeAndOnlyDuringAnAttempt) {
    Attempt play{{.maxScore = 100}};
    // The notification comes while the shop is open, and the game over board has to take its
    // place. The second call must change nothing: 5 lives become 4, not 3.
    play.press(kTagBuyHammer);
    showBoardResult();
    showBoardResult();
    EXPECT_EQ(play.boards(), Boards{"gameover"});
    EXPECT_EQ(stored("life"), 4);

    play.press(kTagRetryGameOver);
    ASSERT_TRUE(play.startsAfresh());
    play.win();
    showBoardResult();
    EXPECT_EQ(play.boards(), Boards{"gamewin"});
    play.press(kTagRetryWin);
    ASSERT_TRUE(play.startsAfresh());
    play.quit();
    showBoardResult();
    // One life has gone since the 4 above, for quitting and the late notification together; the
    // win and its retry were free.
    EXPECT_EQ(stored("life"), 3);

    // During the banner, whose end must not start play behind the board.
    play.enterLevel();
    // With no life left the defeat has nothing to take, and the stored number must stay at 0
    // instead of becoming -1.
    MyDataUser::getInstance()->setLife(0);
    showBoardResult();
    play.wait(3);
    EXPECT_TRUE(play.isDimmed());
    EXPECT_FALSE(play.canShoot());
    EXPECT_EQ(stored("life"), 0);
}

}  // namespace
