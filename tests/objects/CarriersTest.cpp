/*
 * Checks the bat and the baby dragon, which share the Carrier flight: they bounce off the side
 * walls, leave over the top and hide themselves. The bat also unlocks its load for the endless
 * mode unless it is hit on the way.
 */
#include <gmock/gmock.h>

#include "Classes/Objects/BabyDragonCarrayBall.h"
#include "Classes/Objects/Bat.h"
#include "tests/support/Game.h"

using namespace engine;

TEST(Carriers, BounceBetweenTheWallsAndLeaveOnlyOutOfSightInAnyWindow) {
    for (const Size frame : {Size{576, 1024}, Size{360, 640}, Size{1080, 2400}}) {
        Game game{0, {.device = {.frame = frame}}};
        for (Carrier* carrier : std::initializer_list<Carrier*>{game->bat, game->babyDragonCarrayBall}) {
            carrier->setPosition({288, 227});
            carrier->startFly(kBall_Bomb, {0.8f, 0.6f}, 250);
            game.wait(1);
            // The climb is twice the given speed times the upward part: 2 * 250 * 0.6 = 300 in one
            // second, from 227 to 527.
            EXPECT_NEAR(carrier->position().y, 227 + 2 * 250 * 0.6f, 3);
            EXPECT_TRUE(game.waitUntil([&] {
                // Tested at every poll of the wait: x stays between 69 and 507, which is 288 plus
                // or minus 219.
                EXPECT_NEAR(carrier->position().x, 288, 264 - 45);
                return !carrier->isFlying();
            }));
            EXPECT_GT(carrier->worldBox().y, stage().size().height);
            EXPECT_FALSE(carrier->isVisible());
        }
    }
}

TEST(Carriers, TheBatDeliversWhatItCarriesUnlessTheBallWasShot) {
    Game game{0};
    const auto delivers = [&](TYPEBALL carried, TYPEBALL listedAs, bool shot) {
        game->bat->setPosition({288, 900});
        game->bat->startFly(carried, {0, 1}, 500);
        if (shot) game->bat->wasHit();
        EXPECT_EQ(game->bat->canBeHit(), !shot);
        game.wait(0.5f);
        const auto& unlocks = game->variableUtilityEndless.objectUnlocks;
        return std::ranges::find(unlocks, listedAs, &TYPEBALL_OBJECT::kind)->unlocked;
    };
    const std::pair<TYPEBALL, TYPEBALL> loads[]{
        {game.colorOf(slot(4)), static_cast<TYPEBALL>(4)}, {kBall_Ice, kBall_Ice}, {kBall_Tornado, kBall_Tornado}};
    // The shot flight comes first, because an unlock lasts for the rest of the game and would hide
    // a wrong delivery.
    for (const auto& [carried, listedAs] : loads) {
        EXPECT_FALSE(delivers(carried, listedAs, true)) << carried;
        EXPECT_TRUE(delivers(carried, listedAs, false)) << carried;
    }
    EXPECT_THAT(game.warnings, testing::IsEmpty());
}
