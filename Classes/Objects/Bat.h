#pragma once

#include "Classes/Objects/Carrier.h"

enum BAT_STATE { kBat_Idle, kBat_Fly };

// Brings a kind that the run has not unlocked yet, and unlocks it unless the ball is shot down on the way.
class Bat : public Carrier {
public:
    explicit Bat(ScreenGameplay* game) : Carrier(game, "Bat") {}
    static Bat* create(ScreenGameplay* game);

    BAT_STATE getBatState() const { return flying ? kBat_Fly : kBat_Idle; }
    void setBatState(BAT_STATE state) { flying = state == kBat_Fly; }

    void initBall() override;
    void startFly(TYPEBALL kind, engine::Vec2 heading, float unitsPerSecond) override;
    void wasHit() override;

private:
    void onPassedTop() override;
    void playPop();
};
