#pragma once

#include <gmock/gmock.h>

#include "Classes/Objects/ContainMapBall.h"
#include "Classes/Objects/PowerShoot.h"
#include "Classes/Objects/Tool.h"
#include "tests/support/Game.h"

// A game that must get through its test without a warning.
struct CleanGame : Game {
    using Game::Game;
    ~CleanGame() { EXPECT_THAT(warnings, testing::IsEmpty()); }

    // The shooter stands under column 5 of the even rows.
    void shootUp() { shootToward({288, 600}); }
    void shootUp(Slot color) {
        load(color);
        shootUp();
    }
    void playUp(Slot color) {
        shootUp(color);
        settle();
    }
    void awaitLanding() {
        ASSERT_TRUE(waitUntil([this] { return !(*this)->readyBall->isFlying(); }));
    }
    void chargePowerBar(int steps) {
        for (int i = 0; i < steps; ++i) (*this)->powerShootBar->increase();
    }
    long fallingBalls() const { return std::ranges::count_if((*this)->poolBallFalling, &Ball::isVisible); }
};
