/*
 * Declares a carrier whose idle or flying state is not stored separately but read from and written
 * to Carrier's own flag.
 */
#pragma once

#include "Classes/Objects/BoardTypes.h"
#include "Classes/Objects/Carrier.h"

enum BABDYDRAGONCARRAYBALL_STATE { kBabyDragonCarry_Idle, kBabyDragonCarry_Fly };

// Brings a tool's ball; a shot that hits it wins one use of that tool.
class BabyDragonCarrayBall : public Carrier {
public:
    explicit BabyDragonCarrayBall(ScreenGameplay* game) : Carrier(game, "RescueAnimal") {}
    static BabyDragonCarrayBall* create(ScreenGameplay* game);

    BABDYDRAGONCARRAYBALL_STATE getBabyDragonState() const {
        return flying ? kBabyDragonCarry_Fly : kBabyDragonCarry_Idle;
    }
    // Sets the flag alone. Unlike takeOff() and idle(), it leaves heading, speed, visibility and
    // pausing as they are.
    void setBabyDragonState(BABDYDRAGONCARRAYBALL_STATE state) { flying = state == kBabyDragonCarry_Fly; }

    void initBall() override;
    void startFly(TYPEBALL kind, engine::Vec2 heading, float unitsPerSecond) override;
    void wasHit() override;

private:
    // initBall() starts the wings with this default, before the first flight replaces it.
    COLOR_BABYDRAGON animalIndex = kBabyDragon_Orange;
};
