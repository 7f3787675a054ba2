/*
 * Plays shots and tools on small boards written as text and compares the board, score and counts
 * that follow. Two tests run tables of cases through expectOutcome(), which looks twice: once the
 * bursts are over, and again when the field is at rest. The others drive CleanGame step by step.
 * Boards name colours by slot, so colorOf() or slotOfColor() has to translate wherever a ball's
 * type is compared.
 */
#include "tests/rules/Rules.h"

using namespace engine;

namespace {

// A shot straight up passes through column 5 of the even rows, and between columns 4 and 5 of the odd ones.
struct Case {
    const char* what;
    Rows before, after;
    int popPoints = 0;
    int drops = 0;
};

// Falling balls score later than popped ones, so the exact check comes first, while they are still
// visible in the pool; settling first would leave none to count and mix both kinds of points.
// After that the score has only a lower bound: with 40 for pops and one drop it must reach 240.
void expectOutcome(CleanGame& game, const Case& expected) {
    game.waitUntil([&] { return game->isShooterAtRest() && !game->isBursting(); });
    EXPECT_EQ(game.score(), expected.popPoints);
    EXPECT_EQ(game.fallingBalls(), expected.drops);
    game.wait(1);
    game.settle();
    EXPECT_EQ(game.board(), rows(expected.after));
    EXPECT_GE(game.score(), expected.popPoints + 200 * expected.drops);
    EXPECT_TRUE(isPlainColor(game->readyBall->getType()));
}

TEST(PlainShot, EndsAsWhatItMeetsDecides) {
    // Plain balls pay 10 each and special ones nothing: the row blast earns 20 for the 2 and the
    // 3, while R, I, @ and M go unpaid. Where a group holds others up, three 1s and the shot make
    // 40, and the 2 that hung from column 3 drops. Each result keeps a ball in the top row, since
    // an empty one would end the level.
    const Case cases[] = {
        {"the ceiling", {"K"}, {"K....1"}},
        {"one of its colour", {"K....1"}, {"K....1", ".....1"}},
        {"a group, iced or not", {"K...a1"}, {"K"}, 30},
        {"a group that holds others up", {"K..111", "..2"}, {"K"}, 40, 1},
        {"ice beside a group", {"K..b11c"}, {"K..2..3"}, 30},
        {"ice beside a miss", {"K....bc"}, {"K....23", ".....1"}},
        {"a rock", {"K....R"}, {"K....r"}},
        {"a rock beside a group", {"K...11R"}, {"K.....r"}, 30},
        {"a transparent ball", {"K....o"}, {"K....1"}},
        {"a tornado", {"K....@"}, {"K....@"}},
        {"a blocker", {"K....#"}, {"K....#", ".....1"}},
        {"a row blast", {"KKKKKKKKKKK", "2RIA#=3@M"}, {"KKKKKKKKKKK", "...A#"}, 20},
        {"a bomb", {"K2222B2222K"}, {"K22.....22K"}, 40},
        {"a bomb beside its cell", {"K...22B222K"}, {"K........2K"}, 40},
        {"a bomb that reaches another", {"K.2B2B"}, {"K"}, 10 + 15},
        {"a change-colour ball", {"a21.1C1.21"}, {"a2......2"}, 40},
        {"a make-same-colour ball", {"22b2KM3333"}, {"22b1K11133", ".....1"}},
        {"a group that holds a bomb", {"K2.111", "..B"}, {"K"}, 40 + 15},
    };
    for (const Case& each : cases) {
        // Declared before the game and so destroyed after it, which puts the case's name on a
        // failure from ~CleanGame() too.
        SCOPED_TRACE(each.what);
        CleanGame game{level(each.before)};
        game.shootUp(slot(1));
        expectOutcome(game, each);
        EXPECT_EQ(game->numberRemainBall, 19);
    }
}

TEST(ToolShot, EndsAsItsKindDoesAndCostsAToolButNoShot) {
    // The star's 20 points are the 2 and the 3, as the rock pays nothing. The tool bomb comes to
    // rest below the full row and takes columns 4 to 6 of it, hence 30.
    const std::pair<TYPETOOL, Case> cases[] = {
        {kTool_SpecialStar, {"the star pierces", {"K....2", "....R", ".....3"}, {"K"}, 20}},
        {kTool_SpecialStar, {"an immortal stops it", {"K....2", "....I"}, {"K....2"}}},
        {kTool_SpecialStar, {"it spares an animal", {"K....A"}, {"K....A"}}},
        {kTool_ExploreRow, {"the row it would land in", {"222222", "33"}, {"222222"}, 20}},
        {kTool_ExploreRow, {"the top row", {"22.A"}, {"...A"}, 20}},
        {kTool_Bomb, {"the bomb", {"K222222222K"}, {"K222...222K"}, 30}},
        {kTool_Bomb, {"past a tornado", {"K....2", "....@"}, {"K"}, 10}},
        {kTool_ChangeColor, {"the colour ball settles", {"K....2"}, {"K....2", ".....C"}}},
    };
    for (const auto& [tool, each] : cases) {
        SCOPED_TRACE(each.what);
        CleanGame game{level(each.before)};
        game.choose(tool);
        // No colour is given, because load() would turn the tool's ball into a plain one.
        game.shootUp();
        expectOutcome(game, each);
        EXPECT_EQ(game->numberRemainBall, 20);
        EXPECT_EQ(toolInfo(tool).storedCount(), 2);
    }
}

TEST(ToolShot, WhatHungFromABallThatItPoppedFalls) {
    // The 2 touches nothing but the holder, so it has to fall once that is popped, whatever else
    // stays on the board.
    for (const char* holder : {"....@", "....C"}) {
        CleanGame game{level({"....K", holder, "....2"})};
        game.choose(kTool_ChangeColor);
        game.shootUp();
        game.settle();
        EXPECT_EQ(game.board().find('2'), std::string::npos) << holder;
    }
}

TEST(PlainShot, WhatHungFromARockThatItBrokeFallsEvenAsColorsSpread) {
    CleanGame game{level({".....K", "...KRM"})};
    // One hit only cracks a rock, and no level file can hold a cracked one, so the first hit is
    // given directly and the shot deals the second. The K in column 3 then loses its only hold,
    // while the M, turned into a 1, still hangs from the K above it.
    game->ballAt({1, 4})->explosion(true);
    game.playUp(slot(1));
    EXPECT_EQ(game.board(), rows({".....K", ".....1", ".....1"}));
}

TEST(Hammer, BreaksWhatItStrikesAndIsSpentOnlyThen) {
    CleanGame game{level({"K2bRIBKKKKN"})};
    game.choose(kTool_Hammer);
    // Neither the nail nor the empty cell uses up the hammer, so it stays chosen, and the strike
    // at column 1 needs no new choose().
    game.shootAt({0, 10});
    game.shootAt({3, 3});
    EXPECT_EQ(game->tool(kTool_Hammer)->getNumber(), 3);
    game.shootAt({0, 1});
    // A strike that breaks something ends the choice and costs one hammer. The third uses up the
    // last, which brings the buy button checked below.
    for (int column : {3, 5}) {
        game.choose(kTool_Hammer);
        game.shootAt({0, column});
    }
    game.settle();
    EXPECT_EQ(game.board(), rows({"K.2.....KKN"}));
    EXPECT_EQ(game.score(), 10);
    EXPECT_EQ(game->numberRemainBall, 20);
    game.wait(1);
    EXPECT_TRUE(game.button(kTagBuyHammer));
}

TEST(Tools, GiveTheColorBackWhenPutDown) {
    CleanGame game{level({"1234"})};
    const TYPEBALL color = game->readyBall->getType();
    game->tool(kTool_ExploreRow)->setNumber(0);
    for (TYPETOOL last : {kTool_SpecialStar, kTool_Hammer, kTool_ExploreRow}) {
        // The star follows the bomb without a shot between them, so the colour given back must be
        // the one from before the first tool, not the bomb's own type.
        game.choose(kTool_Bomb);
        game.choose(kTool_SpecialStar);
        EXPECT_EQ(game->readyBall->getType(), kBall_SpecialStar);
        game.choose(last);
        EXPECT_EQ(game->readyBall->getType(), color);
        EXPECT_FALSE(game->tool(kTool_SpecialStar)->isChosen() || game->tool(kTool_Bomb)->isChosen());
    }
}

TEST(Blasts, TwoBombsAtOnceEachClearTheirOwnCircle) {
    // The row blast sets off both bombs. The left one takes columns 1 to 4 of the top row and the
    // right one columns 7 to 10, K included, which leaves the first K and the 2s in columns 5 and
    // 6.
    CleanGame game{level({"K222222222K", "..B..=..B"})};
    game.playUp(slot(1));
    EXPECT_EQ(game.board(), rows({"K....22"}));
}

TEST(Aim, TheGuideBendsAtTheWallAndTheShotFollowsIt) {
    CleanGame game{level({"2"})};
    game.load(slot(1));
    stage().touchBegan({0, {48, 585}});
    EXPECT_FALSE(game->scene.onTouchBegan({1, {400, 600}}));
    EXPECT_TRUE(game->arrayGuideBall[6]->isShown());
    EXPECT_FALSE(game->arrayGuideBall[8]->isShown());
    ASSERT_TRUE(game->smallLineNode->isShown());
    EXPECT_NEAR((game->smallLineNode->position() - Vec2{48, 585}).length(), 0, 0.1);
    stage().touchEnded({0, {48, 585}});
    game.settle();
    EXPECT_FALSE(game->aimNode->isShown());
    EXPECT_EQ(game.board(), rows({"2....1"}));
}

TEST(Aim, AReleaseThatDoesNotPointUpwardFiresNothing) {
    CleanGame game{level({"2"})};
    // With 0 seconds the touch goes from start to release without a move; the drag after the loop
    // sends moves on its way. Neither may fire.
    for (Vec2 release : {Vec2{288, 100}, Vec2{500, 227}, Vec2{288, 227}}) game.drag({288, 600}, release, 0);
    game.drag({288, 600}, {288, 100});
    EXPECT_EQ(game->numberRemainBall, 20);
    EXPECT_FALSE(game->readyBall->isFlying() || game->aimNode->isShown());
}

TEST(Shooter, SwapsItsBallsAndDealsOnlyColorsOnTheBoardAndNeverThreeAlike) {
    // The tornado above the shooter swallows the shots, so the board keeps exactly the colours 1,
    // 2 and 3 throughout.
    CleanGame game{level({"12...@...3"}, {.shots = 40})};
    game.load(slot(4));
    const TYPEBALL next = game->prepareBall->getType();
    game.swap();
    game.settle();
    EXPECT_EQ(game->readyBall->getType(), next);
    EXPECT_EQ(game->prepareBall->getType(), game.colorOf(slot(4)));

    std::string dealt;
    // Two of the 40 shots are left over, so that there is still a next ball to read after the last
    // round.
    for (int i = 0; i < 38; ++i) {
        game.shootUp();
        game.settle();
        // The swap left slot 4 waiting as the next ball, yet it must not come up, as the board has
        // none of that colour.
        EXPECT_NE(game->readyBall->getType(), game.colorOf(slot(4)));
        dealt += std::to_string(slotOfColor(game->prepareBall->getType(), game->variableUtility.colorShift));
    }
    EXPECT_THAT(dealt, testing::Not(testing::ContainsRegex("111|222|333|4|5")));
}

TEST(Shooter, NeverFiresWhenEmpty) {
    CleanGame game{level({"2"})};
    // As a power shot that stood in for the last ball once left it, with shots to spare.
    game->readyBall->initBall(kBall_None, false);
    game.shootUp();
    EXPECT_FALSE(game->readyBall->isFlying());
    EXPECT_EQ(game->numberRemainBall, 20);
    game.settle();
    EXPECT_EQ(game.board(), rows({"2"}));
}

TEST(PowerShot, ComesWithTheEighthHitPiercesAndExplodes) {
    CleanGame game{level({"K22222222KK", "....11"})};
    // Seven steps leave the bar one short, so the pop of the next shot arms the power shot.
    game.chargePowerBar(7);
    game.playUp(slot(1));
    ASSERT_EQ(game->readyBall->getType(), kBall_PowerShoot);
    game.shootUp();
    game.settle();
    EXPECT_EQ(game.board(), rows({"K22.....2KK"}));
    // Three 1s at 10, then the 2s in columns 3 to 7 at the second hit's 15.
    EXPECT_EQ(game.score(), 30 + 5 * 15);
    EXPECT_EQ(game->numberHit, 1);
    EXPECT_EQ(game->numberRemainBall, 19);
    EXPECT_EQ(game->powerShootBar->getStepCount(), 0);
}

TEST(PowerShot, ArmedLateByABlastLeavesTheShooterInOrder) {
    const std::pair<const char*, std::function<void(Game&)>> meanwhile[] = {
        {"nothing", [](Game&) {}},
        {"a swap", [](Game& game) { game.swap(); }},
        {"a tool", [](Game& game) { game.choose(kTool_Bomb); }},
    };
    for (int shots : {2, 5}) {
        for (const auto& [what, act] : meanwhile) {
            SCOPED_TRACE(format("%s with %i shots", what, shots));
            CleanGame game{level({"K3...KK", ".....=2"}, {.shots = shots})};
            game.chargePowerBar(7);
            game.shootUp(slot(1));
            game.awaitLanding();
            game.waitUntil([&] { return game->isShooterAtRest(); });
            // Has to come once the shooter rests but before settle(), while the blast may still be
            // at work. The power shot must then displace whatever this left in the shooter, a
            // chosen bomb included.
            act(game);
            game.settle();
            ASSERT_EQ(game->readyBall->getType(), kBall_PowerShoot);
            EXPECT_FALSE(game->tool(kTool_Bomb)->isChosen());
            game.shootUp();
            game.settle();
            EXPECT_TRUE(isPlainColor(game->readyBall->getType()));
            EXPECT_EQ(game->numberRemainBall, shots - 1);
        }
    }
}

TEST(Scoring, AStreakRaisesThePointsAndDoublesTheHolesUntilAMiss) {
    CleanGame game{level({"K", "K"})};
    const auto popThree = [&] {
        for (int column : {4, 5}) game->ballAt({0, column})->initBall(game.colorOf(slot(1)), false);
        game.playUp(slot(1));
    };
    for (int i = 0; i < 6; ++i) popThree();
    EXPECT_EQ(game.score(), 3 * (10 + 15 + 20 + 25 + 30 + 35));
    EXPECT_EQ(game.audio->loops.size(), 1u);

    const int before = game.score();
    // Hangs only from the ball in column 4 of the top row, so the seventh pop lets it fall. That
    // pop pays 3 * 40, and the rest is what the one falling ball brings.
    game->ballAt({1, 3})->initBall(kBall_Black, false);
    popThree();
    EXPECT_THAT(game.score() - before - 3 * 40, testing::AnyOf(400, 1000, 2000));

    game.playUp(slot(2));
    EXPECT_EQ(game->numberHit, 0);
    EXPECT_EQ(game->scoreMultiplier, kScore_Normal);
    // Seven pops gave seven steps, one fewer than arm a power shot, and the miss took one back.
    EXPECT_EQ(game->powerShootBar->getStepCount(), 6);
    EXPECT_TRUE(game.audio->loops.empty());
}

}  // namespace
