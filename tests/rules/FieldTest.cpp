/*
 * Tests the field of balls: its grid, the loading of levels, the scrolling window, falling balls
 * and what a reset clears away. Boards are written as rows of characters, turned into a level file
 * and played, and then compared as text with the board that should be left. Many boards are built
 * on black balls, written K, which the plain shots here do not match, so what changes is what the
 * shot did. Where two things must overlap, a test waits just for the landing and acts before the
 * field has settled.
 */
#include "tests/rules/Rules.h"

using namespace engine;

namespace {

// This is 943, the height of the top row while the map is not scrolled.
constexpr float kTopRowY = 1024 - 57 - 24;

// Black balls down to `height` rows, and then these.
Rows underBlack(int height, const Rows& below = {}) {
    Rows board;
    // Even rows get 11 balls and odd rows 10, as the grid is staggered.
    for (int row = 0; row < height; ++row) board.push_back(std::string(11 - row % 2, 'K'));
    board.insert(board.end(), below.begin(), below.end());
    return board;
}

TEST(Grid, NeighboursTouchAndTheRestAreOffTheBoard) {
    using Cells = std::array<PointInArray, 6>;
    // The order is left, upper left, upper right, right, lower right, lower left, and an empty
    // cell stands for a place off the board. Odd rows sit half a ball to the right: above {1, 9}
    // are {0, 9} and {0, 10}, but above {2, 0} there is just {1, 0}.
    EXPECT_EQ(ScreenGameplay::getSixBallAround(0, 10), (Cells{{{0, 9}, {}, {}, {}, {}, {1, 9}}}));
    EXPECT_EQ(ScreenGameplay::getSixBallAround(1, 9), (Cells{{{1, 8}, {0, 9}, {0, 10}, {}, {2, 10}, {2, 9}}}));
    EXPECT_EQ(ScreenGameplay::getSixBallAround(2, 0), (Cells{{{}, {}, {1, 0}, {2, 1}, {3, 0}, {}}}));
    EXPECT_EQ(ScreenGameplay::getSixBallAround(59, 0), (Cells{{{}, {58, 0}, {58, 1}, {59, 1}, {}, {}}}));
}

TEST(Loading, EveryTileBecomesItsBallAndTheShooterDealsTheBoardsColors) {
    const Rows board{"13cK.IRo#@=", "BCMANHETW"};
    CleanGame game{level(board)};
    EXPECT_EQ(game.board(), rows(board));
    EXPECT_THAT(game->colorList, testing::UnorderedElementsAre(game.colorOf(slot(1)), game.colorOf(slot(3))));

    game.replaceAsset("level/level3.tmx", level({"K"}));
    game.start(3);
    EXPECT_EQ(game.board(), rows({"K"}));
    // A board without colors gives the shooter nothing to choose from, so it deals all five.
    EXPECT_EQ(game->colorList.size(), 5u);
}

TEST(Loading, ADamagedLevelIsAnErrorThatNamesItsFile) {
    Game game{GameOptions{}};
    // In turn: a map with nothing in it, a mission number of 6, a window that ends at 61 and a
    // board of 61 rows. The last two are one past the 60 rows of the grid.
    const std::string damaged[] = {"<map/>", level({"1"}, {.mission = MISSION{6}}), level({"1"}, {.windowEnd = 61}),
                                   level(Rows(61, "1"), {.windowEnd = 9})};
    const auto namesFile = testing::ThrowsMessage<DataError>(testing::HasSubstr("level/level101.tmx"));
    const auto open = [&] { game.open(101); };
    // Checked before the level is given any content, so opening it must name the file even then.
    EXPECT_THAT(open, namesFile);
    for (const std::string& file : damaged) {
        game.replaceAsset("level/level101.tmx", file);
        EXPECT_THAT(open, namesFile);
    }
    // Level 0 is the endless start, and no other level is.
    const auto wrongMission = [](const char* file) {
        return testing::ThrowsMessage<DataError>(
            testing::AllOf(testing::HasSubstr(file), testing::HasSubstr("\"mission\" is ")));
    };
    game.replaceAsset("level/level101.tmx", level({"1"}, {.mission = kMission_Endless}));
    EXPECT_THAT(open, wrongMission("level/level101.tmx"));
    for (int mission = kMission_ClearOnTop; mission <= kMission_Timer; ++mission) {
        game.replaceAsset("level/level0.tmx", level({"1"}, {.mission = MISSION{mission}}));
        EXPECT_THAT([&] { game.open(0); }, wrongMission("level/level0.tmx")) << mission;
    }
}

TEST(Window, FollowsTheLowestBallBothWays) {
    CleanGame game{level(underBlack(9))};
    game.playUp(slot(1));
    EXPECT_NEAR(game.pointOf({0, 0}).y, kTopRowY + 24, 0.1);
    // The first shot opened row 9 and moved the map by 24. This one lands a row lower, which moves
    // it by another 42, and the nine-row window goes from 0..9 to 2..11.
    game.shootAt({9, 5}, slot(1));
    game.settle();
    EXPECT_EQ(std::pair(game->posAppearStart, game->posAppearEnd), std::pair(2, 11));
    EXPECT_NEAR(game.pointOf({0, 0}).y, kTopRowY + 24 + 42, 1);
    // The third ball of the color pops the other two, so the window has to go all the way back.
    game.playUp(slot(1));
    EXPECT_EQ(game.board(), rows(underBlack(9)));
    EXPECT_EQ(std::pair(game->posAppearStart, game->posAppearEnd), std::pair(0, 9));
    EXPECT_NEAR(game.pointOf({0, 0}).y, kTopRowY, 2);
}

TEST(Window, GrowsForAShotThatPoppedATransparentBallOnItsWay) {
    CleanGame game{level(underBlack(8, {"KoKoKoKoKoK"}))};
    int grazes = 0;
    // Sweeps the aim over 20 angles, as just some of them graze a transparent ball and still carry
    // on to the row below.
    for (float y = 260; y < 360; y += 5) {
        game.start(3);
        game.shootToward({550, y});
        game.settle();
        const std::string board = game.board();
        const bool settledBelow = std::ranges::count(board, '\n') == 10;
        // The board starts with five transparent balls, so fewer than five in a shot that settled
        // in the tenth row means that it popped one on its way.
        grazes += settledBelow && std::ranges::count(board, 'o') < 5;
        EXPECT_EQ(game->posAppearEnd, settledBelow ? 10 : 9) << board;
    }
    // Without one such shot the sweep would pass without having tried the case.
    EXPECT_GT(grazes, 0);
}

TEST(Window, EndsWithTheLastRowOfTheGrid) {
    CleanGame game{level(underBlack(59))};
    // Four different colors make no group of three, so the balls stay in row 59, the last one, and
    // 16 of the 20 shots remain.
    for (int color : {1, 2, 3, 4}) game.playUp(slot(color));
    EXPECT_EQ(game->posAppearEnd, 60);
    EXPECT_EQ(game->numberRemainBall, 16);
}

TEST(Window, NoBallHangsLooseAfterALongWayBack) {
    Rows board{"K"};
    // The 2s in rows 2 to 5 touch neither the K column nor the rows below. They hang loose above
    // the window from the start, and must be gone once the pop has brought the window back to the
    // top.
    for (int row = 1; row < 20; ++row) board.push_back(row == 1 ? "K" : row < 6 ? "K....2" : "K");
    board.back() = "1111111111";
    for (int row = 6; row < 19; ++row) board[row] = "1";
    CleanGame game{level(board)};
    game.playUp(slot(1));
    EXPECT_EQ(game.board(), rows(Rows(6, "K")));
}

TEST(Wobble, TheMapGivesWayAndComesBackToItsCells) {
    CleanGame game{level(underBlack(4))};
    const Vec2 home = game.pointOf({3, 4});
    game.shootUp(slot(1));
    EXPECT_TRUE(game.waitUntil([&] { return (game.pointOf({3, 4}) - home).length() > 2; }, 1));
    game.wait(2);
    // Compared exactly and not nearly: a remainder from each wobble would add up over many shots.
    EXPECT_EQ(game.pointOf({3, 4}), home);
}

TEST(Falling, FollowsAGroupThatPopsWhileAnotherIsMatched) {
    CleanGame game{level(underBlack(7, {"1111111111", "K...22"}))};
    // Lands at the far right of row 7, so the pop has the whole row to run through and is still
    // under way when the second shot matches the 2s below.
    game.shootAt({7, 9}, slot(1));
    game.awaitLanding();
    game.shootUp(slot(2));
    game.awaitLanding();
    // Proves the overlap: the far end of the first group and a ball of the second are both still
    // waiting to pop.
    ASSERT_TRUE(game->ballAt({7, 0})->isAboutToPop() && game->ballAt({8, 5})->isAboutToPop());
    game.settle();
    EXPECT_EQ(game.board(), rows(underBlack(7)));
}

TEST(Falling, ABallThatHasComeToRestIsShakenLoose) {
    CleanGame game{level({"K"})};
    // Asleep on a peg, where it would stay for good.
    Ball* ball = game->poolBallFalling[0];
    ball->initBall(kBall_Red, false);
    ball->setSpritePosition({24 + 215, 145 + 25.8f});
    ball->visible(true);
    ball->getBody()->SetEnabled(true);
    game.step();
    // Box2D does not move a sleeping body until something wakes it, so points within ten seconds
    // show that the game itself got the ball going.
    ball->getBody()->SetAwake(false);
    EXPECT_TRUE(game.waitUntil([&] { return game.score() > 0; }, 10));
}

TEST(Falling, MoreBallsThanThePoolHoldsAllDrain) {
    Rows board = underBlack(14);
    board[0] = "K..........";
    // One ball holds up rows 2 to 13, which are 6 times 11 and 6 times 10, or 126 balls. Popping
    // it drops more than the 99 that can fall at once.
    board[1] = "1";
    CleanGame game{level(board, {.windowEnd = 14})};
    // Repeated in the same game, so that a pool ball not given back by one drop would be missed in
    // the next.
    for (int drop = 0; drop < 10; ++drop) {
        game.start(3);
        game->ballAt({1, 0})->explosion(0.1f);
        game.wait(0.2f);
        EXPECT_EQ(game.fallingBalls(), 99);
        game.settle();
        EXPECT_GE(game.score(), 99 * 200);
    }
}

TEST(Reset, NothingOfTheLastAttemptLivesOn) {
    const std::string start = rows(underBlack(9));
    // Each entry leaves the game in the middle of something, and the reset comes before that has
    // run its course.
    const std::pair<const char*, std::function<void(CleanGame&)>> interruptions[] = {
        {"a scroll", [](CleanGame& game) { game.shootUp(slot(1)), game.awaitLanding(); }},
        {"a group that pops",
         [](CleanGame& game) {
             game.playUp(slot(1)), game.playUp(slot(1)), game.shootUp(slot(1)), game.awaitLanding();
         }},
        {"a blast", [](CleanGame& game) { game.choose(kTool_Bomb), game.shootUp(), game.awaitLanding(); }},
        {"a gift",
         [](CleanGame& game) {
             game->scene.playEffectbabyDragonCarryBallFail(kBall_Hammer, {288, 900});
         }},
        {"bonus shots",
         [](CleanGame& game) {
             for (int star = 0; star < 3; ++star) game->increaseScore(game->maxScore);
             // Two or more of the 20 shots have gone by then, so the reset falls into the run of
             // bonus shots.
             game.waitUntil([&] { return game->numberRemainBall < 18; });
         }},
    };
    for (const auto& [what, interrupt] : interruptions) {
        SCOPED_TRACE(what);
        CleanGame game{level(underBlack(9))};
        interrupt(game);
        game->resetLevel();
        game.skipIntro();
        // Gives anything left over from the old attempt three seconds to show itself before the
        // board is compared.
        game.wait(3);
        EXPECT_EQ(game.board(), start);
        EXPECT_EQ(game.score() + game->starsEarned(), 0);
        EXPECT_EQ(game->numberRemainBall, 20);
        // The hammer that was on its way as a gift must not arrive after the reset.
        EXPECT_EQ(game->tool(kTool_Hammer)->getNumber(), 3);

        // Scrolls the window down and pops it back, as a stale scroll or offset might show up just
        // when the map moves again.
        game.playUp(slot(1));
        EXPECT_NEAR(game.pointOf({0, 0}).y, kTopRowY + 24, 0.1);
        game.playUp(slot(1));
        game.playUp(slot(1));
        EXPECT_EQ(game->posAppearEnd, 9);
    }
}

TEST(Tornado, KeepsNoPictureOfAShotWhenItBurstsMeanwhile) {
    CleanGame game{level({"K....@"})};
    game.shootUp(slot(1));
    game.awaitLanding();
    // The shot's picture hangs on the tornado as a child, so a burst has to take it off, or the
    // cell would go on showing it.
    EXPECT_TRUE(game->ballAt({0, 5})->child(kTagAttractedBall));
    game->ballAt({0, 5})->explosion(true);
    game.wait(1);
    EXPECT_FALSE(game->ballAt({0, 5})->child(kTagAttractedBall));
}

}  // namespace
