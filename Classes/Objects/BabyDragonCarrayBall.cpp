/*
 * Flies a ball across the board below a hatchling: initBall() hangs the ball once, then each
 * startFly() loads it, takes off and draws a new colour, and wasHit() empties it in flight.
 */
#include "Classes/Objects/BabyDragonCarrayBall.h"

#include "Classes/Core/Sounds.h"
#include "Classes/Gameplay/ScreenGameplay.h"
#include "Classes/Objects/BabyDragon.h"

using namespace engine;

BabyDragonCarrayBall* BabyDragonCarrayBall::create(ScreenGameplay* game) { return make<BabyDragonCarrayBall>(game); }

void BabyDragonCarrayBall::initBall() {
    play(BabyDragon::flyMovement(animalIndex));
    hangBall({0, -80});
    ball->setScale(1);  // the carrier itself is shown at half size
}

void BabyDragonCarrayBall::startFly(TYPEBALL kind, Vec2 heading, float unitsPerSecond) {
    ball->initBall(kind, false);
    takeOff(heading, unitsPerSecond);
    animalIndex = BabyDragon::randomColor();
    play(BabyDragon::flyMovement(animalIndex));
}

void BabyDragonCarrayBall::wasHit() {
    playCheer();
    // The ball's type must be read before the next line turns it into kBall_None.
    game->playEffectbabyDragonCarryBallFail(ball->getType(), ball->worldPosition());
    ball->initBall(kBall_None, false);
}
