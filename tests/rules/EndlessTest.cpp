/*
 * Tests endless play, which is level 0, by driving a whole game and looking at its state, score,
 * sounds and pictures. The fixture holds one fresh game and the helpers that keep a run alive:
 * rows are emptied as they come down, which also brings on refills and leaves time for the
 * carriers to appear. The tests raise the score directly to reach what depends on it, and then
 * wait in game time. Expected numbers such as heights, speeds and counts are those of the rules,
 * so a change to the rules shows up here.
 */
#include <set>

#include "Classes/Objects/BabyDragonCarrayBall.h"
#include "Classes/Objects/Bat.h"
#include "tests/rules/Rules.h"

using namespace engine;

namespace {

struct Endless : testing::Test {
    CleanGame game{0};

    // Empties the rows from `first` to the end of the window. The falling check comes after the
    // last cell is emptied, so that it judges the finished gap once.
    void clearRowsFrom(int first) {
        for (int row = first; row < game->posAppearEnd; ++row) {
            for (int column = 0; column < ScreenGameplay::kColumns; ++column) {
                game->ballAt({row, column})->initBall(kBall_None, false);
            }
        }
        game->scene.checkFallingBalls();
    }
    // Goes on clearing the last five rows until a new block has been counted. The window's end is
    // read anew on each pass, since it may have moved.
    void refill() {
        const int blocks = game->variableUtilityEndless.endlessBlockCount;
        while (game->variableUtilityEndless.endlessBlockCount == blocks) clearRowsFrom(game->posAppearEnd - 5);
    }
    // Clears the field as it comes down, so that the run lasts.
    bool survive(const std::function<bool()>& until) {
        return game.waitUntil([&] {
            // The row is cleared before `until` is asked, so the condition sees the board after
            // the clearing.
            if (game.pointOf({game->posAppearEnd - 1, 0}).y < 700) clearRowsFrom(game->posAppearEnd - 1);
            return until();
        });
    }
    // Fires first and then puts the carrier into the path of the shot, so the hit does not depend
    // on where the carrier was flying. A failed ASSERT leaves this helper but not the test that
    // called it.
    void shootDown(Carrier* carrier) {
        ASSERT_TRUE(survive([&] { return carrier->canBeHit() && carrier->position().y > 400; }));
        game.shootUp();
        carrier->setPosition({288, 330});
        ASSERT_TRUE(game.waitUntil([&] { return !carrier->canBeHit(); }, 0.2f));
    }
    // Reduces the board to the distinct characters of its text, for tests that ask whether a kind
    // of ball is there and not where.
    std::set<char> signsOnBoard() const {
        const std::string board = game.board();
        return {board.begin(), board.end()};
    }
};

TEST_F(Endless, LeftAloneTheFieldWarnsAndThenEndsTheRunAtTheLine) {
    // The run starts with no bombs, although the stored count is 3 and stays so.
    EXPECT_EQ(game->tool(kTool_Bomb)->getNumber(), 0);
    EXPECT_EQ(toolInfo(kTool_Bomb).storedCount(), 3);
    ASSERT_TRUE(
        game.waitUntil([&] { return game->armatureLineDead->movementName() == "endless_line_dead_dangerous"; }));
    EXPECT_NEAR(game.pointOf({29, 0}).y, 415 + 24, 0.2);
    EXPECT_EQ(game.playOut(), kState_GameOver);
    // Between the warning and the end the row has come down by 90, from 439 to 349.
    EXPECT_NEAR(game.pointOf({29, 0}).y, 325 + 24, 0.2);
}

TEST(EndlessInASquatWindow, StartsAsFarFromTheLine) {
    CleanGame game{0, {.device = {.frame = {768, 1024}}}};
    game.wait(20);
    EXPECT_EQ(game->gameState, kState_Playing);
}

TEST_F(Endless, RefillsJoinTheFieldWithoutASeamAndBringSpecialBalls) {
    game->increaseScore(2000);
    for (int block = 2; block <= 5; ++block) {
        refill();
        EXPECT_EQ(game->posAppearEnd - game->posAppearStart, 15);
        for (int row = 1; row < ScreenGameplay::kRows; ++row) {
            ASSERT_NEAR(game.pointOf({row - 1, 0}).y - game.pointOf({row, 0}).y, 42, 0.01);
            // Odd rows hold ten balls, so their column 10 has to stay empty.
            EXPECT_TRUE(row % 2 == 0 || game->ballAt({row, 10})->isEmpty());
        }
        EXPECT_THAT(game.board(), testing::ContainsRegex("B|="));
        // testing::Value turns the match into a bool, so this checks both ways: block 2 must have
        // none of x, y and z, and blocks 3 to 5 at least one.
        EXPECT_EQ(testing::Value(game.board(), testing::ContainsRegex("x|y|z")), block >= 3);
        // The field comes in at 40 and must slow down to 9 before the shot is fired.
        EXPECT_EQ(game->containMapBall->getVelocity(), 40);
        ASSERT_TRUE(game.waitUntil([&] { return game->containMapBall->getVelocity() == 9; }));
        // The two sounds are added up because the shot may either pop a group or just stick;
        // either proves that it met the new rows.
        const int hits = game.audio->count("ball_explosion") + game.audio->count("ball_collision_ball");
        game.shootUp();
        game.settle();
        EXPECT_GT(game.audio->count("ball_explosion") + game.audio->count("ball_collision_ball"), hits);
    }
}

TEST_F(Endless, ARowBlastStrikesItsOwnRowThoughARefillIsDue) {
    game->ballAt({25, 0})->initBall(kBall_ExploreRow, false);
    // With rows 19 to 24 empty, nothing holds row 25 and what is below it, so the blast ball comes
    // loose and a refill falls due together.
    for (int row = 19; row < 25; ++row) {
        for (int column = 0; column < 11; ++column) game->ballAt({row, column})->initBall(kBall_None, false);
    }
    game->scene.checkFallingBalls();
    game.wait(1);
    ASSERT_EQ(game->variableUtilityEndless.endlessBlockCount, 2);
    // A blast that went by the index 25 after the refill would leave these three cells empty.
    EXPECT_FALSE(game->ballAt({25, 0})->isEmpty() && game->ballAt({25, 1})->isEmpty() &&
                 game->ballAt({25, 2})->isEmpty());
}

TEST_F(Endless, AMultiplierBallInAHoleMultipliesItselfAndRunsOut) {
    game->ballAt({29, 5})->initBall(kBall_X4, false);
    // Without its six neighbours the ball hangs on nothing, and the falling check lets it drop.
    for (PointInArray cell : ScreenGameplay::getSixBallAround(29, 5)) game->ballAt(cell)->initBall(kBall_None, false);
    game->scene.checkFallingBalls();
    ASSERT_TRUE(game.waitUntil([&] { return game->scoreMultiplier == kScore_X4; }));
    // These are 4 times 200, 500 and 1000: the multiplier already counts for the ball that brings
    // it.
    EXPECT_THAT(game.score(), testing::AnyOf(800, 2000, 4000));
    game.wait(8.9f);
    EXPECT_TRUE(game.shown("icon_x4_score.png"));
    // The two waits add up to 10.1 seconds, so the icon has to go between 8.9 and 10.1 seconds
    // after the multiplier was seen.
    game.wait(1.2f);
    EXPECT_FALSE(game.shown("icon_x4_score.png"));
    EXPECT_TRUE(game.audio->loops.empty());
}

TEST_F(Endless, TheBatUnlocksWhatItCarriesUnlessItIsShotDown) {
    game->increaseScore(1'000'000);
    shootDown(game->bat);
    survive([&] { return !game->bat->isFlying(); });
    // The bat was shot down on its first flight, so its color is not added and the list stays at
    // three.
    EXPECT_EQ(game->colorList.size(), 3u);

    for (const TYPEBALL_OBJECT& object : game->variableUtilityEndless.objectUnlocks) {
        ASSERT_TRUE(survive([&] { return object.unlocked; })) << object.kind;
    }
    // The first object was offered once by the bat that was shot down and once more by a later
    // one.
    EXPECT_EQ(game->variableUtilityEndless.objectUnlocks[0].offerCount, 2);
    EXPECT_EQ(std::set(game->colorList.begin(), game->colorList.end()).size(), 5u);
    std::set<char> seen;
    for (int i = 0; i < 3; ++i) refill(), seen.merge(signsOnBoard());
    EXPECT_THAT(seen, testing::IsSupersetOf({'4', '5', 'R', '@', 'K', 'I'}));
    EXPECT_THAT(seen, testing::Contains(testing::AnyOfArray({'a', 'b', 'c', 'd', 'e'})));
}

TEST_F(Endless, TheScoreStopsAtTheLargestNumber) {
    game->increaseScore(INT_MAX - 10);
    // The plain sum would overflow an int, so the addition has to stop at INT_MAX.
    game->increaseScore(20'000);
    EXPECT_EQ(game.score(), INT_MAX);
    EXPECT_TRUE(game.showsText("2147483647"));
}

TEST_F(Endless, AHatchlingThatIsHitGivesItsToolForThisRunOnly) {
    game->increaseScore(20'000);
    ASSERT_TRUE(survive([&] { return game->babyDragonCarrayBall->canBeHit(); }));
    EXPECT_EQ(game.audio->count("dragon_specialball"), 1);
    // The gift is looked up while the hatchling still carries its ball, before the shot takes it
    // down.
    const ToolInfo* gift = toolOfBall(game->babyDragonCarrayBall->getBall()->getType());
    shootDown(game->babyDragonCarrayBall);
    game.wait(2);
    EXPECT_EQ(game->tool(gift->type)->getNumber(), 1);
    // The stored count stays at 3, so the gift raises the count of this run alone.
    EXPECT_EQ(gift->storedCount(), 3);
}

TEST_F(Endless, AHatchlingsToolStopsAtTheLargestCount) {
    // Which tool the hatchling will bring is not known yet, so each of them is set to the limit.
    for (const ToolInfo& tool : kTools) game->tool(tool.type)->setNumber(INT_MAX);
    game->increaseScore(20'000);
    ASSERT_TRUE(survive([&] { return game->babyDragonCarrayBall->canBeHit(); }));
    const ToolInfo* gift = toolOfBall(game->babyDragonCarrayBall->getBall()->getType());
    shootDown(game->babyDragonCarrayBall);
    game.wait(2);
    EXPECT_EQ(game->tool(gift->type)->getNumber(), INT_MAX);
}

}  // namespace
