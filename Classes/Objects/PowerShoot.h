#pragma once

#include "engine/animation/Armature.h"
#include "engine/scene/Sprite.h"

class ScreenGameplay;

// The charge bar beside the board. Its last step arms the power shot and calls ScreenGameplay::powerShoot.
class PowerShoot : public engine::Sprite {
public:
    static constexpr int kSteps = 8;

    explicit PowerShoot(ScreenGameplay* game);
    static PowerShoot* create(ScreenGameplay* game);

    bool getIsPowerShoot() const { return isPowerShoot; }
    void setIsPowerShoot(bool value) { isPowerShoot = value; }
    int getStepCount() const { return stepCount; }

    void increase();
    void decrease();
    // Empties and disarms the bar.
    void reset();

private:
    void moveFill(float seconds);

    ScreenGameplay* game;
    engine::ProgressBar* fuel;
    int stepCount = 0;
    engine::Armature* armature;
    bool isPowerShoot = false;
};
