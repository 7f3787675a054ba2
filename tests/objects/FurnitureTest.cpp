// What stands around the field: the tools, the power bar, the sign, the fox, the container and the aiming line.

#include <gmock/gmock.h>

#include "Classes/Objects/ContainMapBall.h"
#include "Classes/Objects/LineBall.h"
#include "Classes/Objects/MainCharacter.h"
#include "Classes/Objects/PowerShoot.h"
#include "Classes/Objects/ScoreOnHole.h"
#include "Classes/Objects/Tool.h"
#include "tests/support/Game.h"

using namespace engine;

TEST(Tools, AChosenToolRisesAndOneThatRunsOutDropsAndOffersTheShop) {
    Game game{level({"1 2"})};
    for (const ToolInfo& info : kTools) {
        SCOPED_TRACE(info.normalFrame);
        // Each tool is looked up by its type, and its resting place is noted before it is chosen,
        // since both height checks measure from there.
        Tool* tool = game->tool(info.type);
        const Vec2 rest = tool->position();
        EXPECT_TRUE(tool->choose());
        tool->setNumber(2);
        game.wait(0.5f);
        EXPECT_EQ(tool->position(), (rest + Vec2{0, 21}));
        EXPECT_NE(tool->frame()->name, info.normalFrame);
        EXPECT_EQ(info.storedCount(), 2);

        // A negative number ends up as 0 both in the store and on the label, and the frame changes
        // back at once, before any time has passed.
        tool->setNumber(-3);
        EXPECT_EQ(info.storedCount(), 0);
        EXPECT_EQ(tool->child<Label>(kTagToolNumber)->text(), "0");
        EXPECT_EQ(tool->frame()->name, info.normalFrame);
        EXPECT_TRUE(game.shown(info.disabledFrame));
        // Both halves must be false: an empty tool refuses to be chosen, and the shop button is
        // not there until the tool has had time to come down.
        EXPECT_FALSE(tool->choose() || game.button(info.buyTag));
        game.wait(0.5f);
        EXPECT_EQ(tool->position(), rest);
        EXPECT_TRUE(game.button(info.buyTag));
    }
    EXPECT_THAT(game.warnings, testing::IsEmpty());
}

TEST(PowerBar, FillsByStepsArmsAtTheEighthAndDrainsAsSlowly) {
    Game game{level({"1 2"})};
    PowerShoot* bar = game->powerShootBar;
    const auto percentAfter = [&](float seconds) {
        game.wait(seconds);
        return dynamic_cast<ProgressBar&>(*game.shown("power_fuel.png")).percentage();
    };
    // Taking from an empty bar changes nothing, so the three steps after it make 3/8, or 37.5
    // percent, read back as 37.
    bar->decrease();
    for (int i = 0; i < 3; ++i) bar->increase();
    EXPECT_EQ(percentAfter(0.3f), 37);
    bar->decrease();
    EXPECT_EQ(percentAfter(0.3f), 25);
    // The bar holds two steps here, so the check finds it unarmed at two to seven steps, and the
    // sixth increase makes the eighth.
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(bar->getIsPowerShoot());
        bar->increase();
    }
    EXPECT_EQ(percentAfter(0.3f), 100);
    EXPECT_EQ(game->readyBall->getType(), kBall_PowerShoot);

    // Disarming is immediate, while the fuel takes time: about half is left after 1.2 seconds and
    // none after 2.4.
    bar->reset();
    EXPECT_FALSE(bar->getIsPowerShoot());
    EXPECT_NEAR(percentAfter(1.2f), 50, 1);
    EXPECT_EQ(percentAfter(1.2f), 0);
}

TEST(Sign, StaysUpWhileBallsAreSentDownAndThenFades) {
    Game game{level({"1 2"})};
    ScoreOnHole* sign = game->scene.addChild(ScoreOnHole::create());
    // The second pass begins 0.3 seconds after the X8 sign was shown, so reset() must clear a
    // running show without upsetting the timing of the next.
    for (int attempt = 0; attempt < 2; ++attempt) {
        sign->reset();
        sign->show(kScore_X2);
        game.wait(3);
        // Seven seconds after the first show and four after this one, the sign is still fully
        // opaque; 5.6 seconds after this one it is gone.
        sign->show(kScore_X4);
        game.wait(4);
        EXPECT_EQ(game.shown("hole_score_fourtime.png"), sign);
        EXPECT_EQ(sign->opacity(), 1);
        game.wait(1.6f);
        EXPECT_FALSE(sign->isVisible());
        sign->show(kScore_X8);
        game.wait(0.3f);
    }
}

TEST(Fox, GoesBackToWaitingAfterAThrowUnlessItsMoodChanges) {
    Game game{level({"1 2"})};
    auto* fox = dynamic_cast<MainCharacter*>(game->prepareBall->parent());
    fox->throwBall();
    game.wait(0.4f);
    EXPECT_EQ(fox->getState(), kMC_Normal);
    fox->throwBall();
    game.wait(0.1f);
    // The mood changes 0.1 seconds into the throw. By the check, 0.5 seconds after the throw
    // began, a return to waiting left running would have replaced the crying frame.
    fox->cry();
    game.wait(0.4f);
    EXPECT_THAT(fox->frame()->name, testing::StartsWith("mc_lose_"));
    EXPECT_FALSE(game->prepareBall->isVisible());
}

TEST(Container, RunsEveryScrollAskedForAndForgetsThemAtAReset) {
    Game game{level({"1 2"})};
    ContainMapBall* map = game->containMapBall;
    const float start = map->position().y;
    // The three scrolls are the half row of 24 and then two whole rows of 42, 108 in all, which
    // uses up the count.
    map->setCountMoveUp(3);
    map->runActionMoveUpHalfRow();
    game.wait(1);
    EXPECT_NEAR(map->position().y - start, 24 + 42 + 42, 0.01f);
    EXPECT_EQ(map->getCountMoveUp(), 0);

    map->setCountMoveUp(2);
    map->runActionMoveUpOneRow();
    game.wait(0.1f);
    map->reset();
    EXPECT_EQ(map->getCountMoveUp(), 0);
    EXPECT_FALSE(map->hasActions());
}

TEST(AimingLine, SetsItsDotsOnceAndMirrorsAtTheWall) {
    Game game{level({"1 2"})};
    LineBall line(&game->scene);
    const auto& dots = line.getLLineBall1()->children();
    line.setRotate(30, 200);
    EXPECT_EQ(dots.size(), 3);
    // The angle is measured from straight up: with the wall 264 to the side, 264 / tan 30° gives
    // the height of 457.3.
    const Vec2 toWall = line.getLLLineBall2()->position() - line.getLLineBall1()->position();
    EXPECT_NEAR(toWall.x, 264, 0.1f);
    EXPECT_NEAR(toWall.y, 457.3f, 0.1f);

    line.setRotate(-90, 264);
    EXPECT_EQ(dots.size(), 3);
    // Turned flat, the line meets the wall after 264, so a dot at 265 is just past it and moves to
    // the second line.
    dots.back()->setPosition({0, 265});
    line.update(0);
    EXPECT_EQ(dots.size(), 2);
    EXPECT_EQ(line.getLLLineBall2()->children().size(), 1);
    line.reset();
    EXPECT_TRUE(dots.empty() && line.getLLLineBall2()->children().empty());
}
