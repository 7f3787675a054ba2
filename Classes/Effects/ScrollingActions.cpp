/*
 * Turns the progress of a timed action into whole numbers, which a subclass shows on its target as
 * a label's text or a bar's percentage.
 */
#include "Classes/Effects/ScrollingActions.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

using namespace engine;

// Steps are cut towards zero: from 10 to 20, a progress of 0.59 shows 15.
void ScrollingAction::update(float progress) {
    // A float cannot hold every large score, so the last step does not go through one.
    showValue(progress == 1 ? to : from + static_cast<int>(static_cast<float>(to - from) * progress));
}

LabelNumberScrollingAction* LabelNumberScrollingAction::create(int from, int to, float seconds) {
    return make<LabelNumberScrollingAction>(from, to, seconds);
}

// The target must be a Label; any other node makes the cast throw.
void LabelNumberScrollingAction::showValue(int value) { dynamic_cast<Label&>(*target).setText(std::to_string(value)); }

ProgressTimeScrollingAction* ProgressTimeScrollingAction::create(int from, int to, float seconds) {
    return make<ProgressTimeScrollingAction>(from, to, seconds);
}

void ProgressTimeScrollingAction::showValue(int value) { dynamic_cast<ProgressBar&>(*target).setPercentage(value); }
