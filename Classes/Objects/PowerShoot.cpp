/*
 * Counts the charge in whole steps and lets the fuel bar scroll after it. increase arms the shot
 * on the last step, and reset is what disarms it and hides the armature.
 */
#include "Classes/Objects/PowerShoot.h"

#include "Classes/Effects/ScrollingActions.h"
#include "Classes/Gameplay/ScreenGameplay.h"

using namespace engine;

namespace {
constexpr float kSecondsPerStep = 0.3f;
}

PowerShoot::PowerShoot(ScreenGameplay* game)
    : Sprite("power_bg.png"),
      game(game),
      fuel(addChild(make<ProgressBar>("power_fuel.png", ProgressBar::Fill::Upwards))),
      armature(addChild(make<Armature>("PowerShoot"), -1)) {
    fuel->setPosition(size().centre());
    addChild(make<Sprite>("power_fg.png"))->setPosition(size().centre());
    armature->setScale(0.5f);
    armature->setPosition(size().at(0.5f, 0.87f));
    armature->setVisible(false);
}

PowerShoot* PowerShoot::create(ScreenGameplay* game) { return make<PowerShoot>(game); }

void PowerShoot::increase() {
    ++stepCount;
    moveFill(kSecondsPerStep);
    // Fires on the step from 7 to 8 only, so further steps do not arm the shot again.
    if (stepCount != kSteps) return;
    isPowerShoot = true;
    armature->play("bar_power_shoot");
    armature->setVisible(true);
    game->powerShoot();
}

void PowerShoot::decrease() {
    stepCount = std::max(stepCount - 1, 0);
    moveFill(kSecondsPerStep);
}

void PowerShoot::reset() {
    isPowerShoot = false;
    armature->stopMovement();
    armature->setVisible(false);
    // The bar takes as long to drain as it took to fill: 6 steps take 1.8 s. The exchange zeroes
    // stepCount before moveFill reads it as the target.
    moveFill(std::exchange(stepCount, 0) * kSecondsPerStep);
}

void PowerShoot::moveFill(float seconds) {
    fuel->stopAllActions();
    // Starts from what the bar shows now, so an interrupted fill does not jump. The target is a
    // whole percentage: 5 steps give 500 / 8 = 62.
    fuel->run(
        ProgressTimeScrollingAction::create(static_cast<int>(fuel->percentage()), stepCount * 100 / kSteps, seconds));
}
