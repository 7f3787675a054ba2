/*
 * Plays the effects of the two players, one for the map and one for the window, and checks that
 * they end, keep their places, stop on a restart and stay cheap to draw. Both players are
 * singletons, so the tests judge them by their children. Effects such as blasts and collected
 * balls also have an outcome that comes later, on the board or in a counter. The two helpers that
 * play everything serve as a fixed load for the counts.
 */
#include <gmock/gmock.h>

#include "Classes/Effects/ManagerEffects.h"
#include "Classes/Effects/ManagerEffectsGlobal.h"
#include "Classes/Effects/ScrollingActions.h"
#include "Classes/Objects/Tool.h"
#include "tests/support/Game.h"

using namespace engine;
using testing::IsEmpty;

namespace {

constexpr Vec2 kHere{200, 500}, kThere{400, 900};

ManagerEffects& mapEffects() { return *ManagerEffects::getInstance(); }
ManagerEffectsGlobal& windowEffects() { return *ManagerEffectsGlobal::getInstance(); }

// Counts visible children only, as the map's player keeps finished effects as hidden nodes.
long shownIn(const Node& player) { return std::ranges::count_if(player.children(), &Node::isVisible); }

// Shows 15 nodes: nine bursts that need only a place, five colour changes and one label. A new
// effect added here changes the count that the first test expects.
void playEveryBurst() {
    using Map = ManagerEffects;
    for (auto effect : {&Map::playEffectExplosionBall, &Map::playEffectCrackBallRock, &Map::playEffectExplosionBallRock,
                        &Map::playEffectExplosionBallTransparent, &Map::playEffectExplosionBallImmortal,
                        &Map::playEffectExplosionBallBabyDragon, &Map::playEffectExplosionTornado,
                        &Map::playEffectDestroyIce, &Map::playEffectLightOnBall}) {
        (mapEffects().*effect)(kHere);
    }
    for (TYPEBALL color : {kBall_Red, kBall_Yellow, kBall_Purple, kBall_Green, kBall_Blue}) {
        mapEffects().playEffectChanegColorBallMakeSameColor(kHere, color);
    }
    mapEffects().playEffectLabelScoreOnBall(kHere, "15");
}

// Shows 21 nodes: nine effects that need only a place, three shot ratings, four hit numbers from 3
// to 6 and five hole scores.
void playEveryBanner() {
    using Window = ManagerEffectsGlobal;
    for (auto effect : {&Window::playEffectPowerShoot, &Window::playEffectParticleShootRemainball,
                        &Window::playEffectLightOnBarTimerDoubleFourEightScore,
                        &Window::playEffectLightOnSpriteDoubleFourEightScore, &Window::playEffectBallNormalExplosion,
                        &Window::playEffectBallWasIceExplosion, &Window::playEffectBallRockExplosion,
                        &Window::playEffectBallTornadoExplosion, &Window::playEffectBallImmortalExplosion}) {
        (windowEffects().*effect)(kHere);
    }
    for (auto shot : {kShot_Good, kShot_Perfect, kShot_Excellent}) {
        windowEffects().playEffectGoodPerfectExcellentShoot(kHere, shot);
    }
    for (int hits = 3; hits <= 6; ++hits) windowEffects().playEffectNumberHit(kHere, hits);
    for (auto color : {kColor_Green, kColor_Blue, kColor_Purple, kColor_Red, kColor_Yellow}) {
        windowEffects().playEffectScoreHole(kHere, 500, color);
    }
}

}  // namespace

TEST(Effects, EveryEffectHasItsArtAndEndsByItselfAlsoInSilence) {
    Game game{level({"1 2"})};
    MyDataUser::getInstance()->setSound(0);
    // Emptied after the sound is switched off, so whatever is listed at the end was played in
    // spite of the setting.
    game.audio->played.clear();
    playEveryBurst();
    playEveryBanner();
    EXPECT_EQ(shownIn(mapEffects()), 15);
    EXPECT_EQ(shownIn(windowEffects()), 21);
    game.wait(1.8f);
    EXPECT_EQ(shownIn(mapEffects()), 0);
    // The window's player removes its finished effects, where the map's player only hides them.
    EXPECT_THAT(windowEffects().children(), IsEmpty());
    EXPECT_THAT(game.audio->played, IsEmpty());
    EXPECT_THAT(game.warnings, IsEmpty());
}

TEST(Effects, EachBlastKeepsItsOwnPlaceThoughItsPicturesAreTakenOver) {
    Game game{level({"1 2 3 4 5 1 2 3 4 5 1", ". . . . 1", ". . . . 2", ". . . . 3", ". . . . 4"})};
    mapEffects().playEffectExplosionBallBomb(game->ballAt({0, 0})->position());
    // One step apart, so the second bomb starts while the first is running and must not take over
    // its place.
    game.step();
    mapEffects().playEffectExplosionBallBomb(game->ballAt({0, 10})->position());
    mapEffects().playEffectExplosionBallExplosionRow(kHere, kHere, 4);
    const size_t nodes = mapEffects().children().size();
    // Twenty rounds of 15 effects are far more than the player has nodes for. The number of
    // children stays the same, so running pictures are reused, while the pending blasts must still
    // strike.
    for (int i = 0; i < 20; ++i) playEveryBurst();
    EXPECT_EQ(mapEffects().children().size(), nodes);

    game.wait(0.25f);
    EXPECT_TRUE(mapEffects().isBlastPending());
    game.wait(0.1f);
    EXPECT_FALSE(mapEffects().isBlastPending());
    // The first bomb clears columns 0 to 2, the second columns 8 to 10, and the row blast removes
    // row 4. Each outcome is found at its own place, between 0.25 and 0.35 seconds after the wait
    // began.
    EXPECT_EQ(game.board(), rows({". . . 4 5 1 2 3", ". . . . 1", ". . . . 2", ". . . . 3"}));
}

TEST(Effects, ARestartEndsEveryEffectWithoutItsOutcome) {
    const Rows board{"1 2 3"};
    Game game{level(board, {.mission = kMission_RescueAnimal})};
    game.wait(1);  // for the voices to be free
    MyDataUser::getInstance()->setSound(0);
    mapEffects().playEffectExplosionBallBomb(game->ballAt({0, 0})->position());
    mapEffects().playEffectExplosionBallPowerShoot(game->ballAt({0, 0})->position());
    mapEffects().playEffectExplosionBallExplosionRow(kHere, kHere, 0);
    windowEffects().playEffectCollectBall(kBall_Bomb, kHere, kThere);
    windowEffects().playEffectCollectBabyDragon(kHere, kThere, kBabyDragon_Red);
    // Sound is on for the power shot alone, so its voice is the one that could still be heard
    // after the restart.
    MyDataUser::getInstance()->setSound(1);
    windowEffects().playEffectPowerShoot(kHere);

    // Nothing has been stepped since the effects began, so every outcome is still pending at the
    // restart.
    game->resetLevel();
    EXPECT_FALSE(mapEffects().isBlastPending());
    EXPECT_EQ(ManagerEffectsGlobal::_numberBabyDragonRunning, 0);
    EXPECT_EQ(shownIn(mapEffects()) + shownIn(windowEffects()), 0);
    game.wait(4);
    // Four seconds later no late outcome has come through: the blasts popped nothing, the
    // collected bomb was not added to the tool and the rescued dragon was not counted.
    EXPECT_EQ(game.board(), rows(board));
    EXPECT_EQ(game->tool(kTool_Bomb)->getNumber(), 3);
    EXPECT_TRUE(game.showsText("0/1"));
    EXPECT_EQ(game.audio->count("mc_powershot"), 0);
}

TEST(Effects, AShowerOfPointsAndPopsTakesFewDrawCalls) {
    Game game{level({"1 2"})};
    // The batches of the resting screen are the base. The 150 effects started below may add no
    // more than eight, so they have to share batches by picture and not by node.
    const size_t atRest = stage().buildDrawList().batches.size();
    for (int i = 0; i < 50; ++i) {
        windowEffects().playEffectScoreHole(kHere, 200, static_cast<COLOR>(i % 5));
        mapEffects().playEffectExplosionBall(game->ballAt({0, 0})->position());
        mapEffects().playEffectLabelScoreOnBall(game->ballAt({0, 0})->position(), "10");
    }
    game.wait(0.1f);
    EXPECT_LE(stage().buildDrawList().batches.size(), atRest + 8);
}

TEST(Effects, ALabelCountsInWholeStepsAndEndsOnItsValue) {
    struct Case {
        int from, to;
        const char* afterAThird;
    };
    Game game{level({"1 2"})};
    Label* label = game->scene.addChild(make<BitmapLabel>("bmfont/bmfont_01.fnt", ""));
    // After 0.5 of 1.5 seconds a third is done: 0 to 100 stands at 33.3 and reads 33, while 10 to
    // 0 stands at 6.67 and reads 7, so cutting off the fraction would fail. Equal ends must hold
    // still.
    for (const auto& [from, to, afterAThird] : {Case{0, 100, "33"}, {10, 0, "7"}, {7, 7, "7"}}) {
        label->run(LabelNumberScrollingAction::create(from, to, 1.5f));
        game.wait(0.5f);
        EXPECT_EQ(label->text(), afterAThird);
        game.wait(1);
        EXPECT_EQ(label->text(), std::to_string(to));
    }
}
