/*
 * Shows the multiplier sign and counts down to its fade. Each show refills the time, a half-second
 * tick takes it away, and hide starts once it has fallen below zero. The flag shown tells a sign
 * that is up from one that is fading or hidden.
 */
#include "Classes/Objects/ScoreOnHole.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kShownSeconds = 4, kFadeSeconds = 1, kTickSeconds = 0.5f;
constexpr const char* kCountDown = "countDown";

// In the order of TYPE_SCORE.
constexpr const char* kSigns[]{"hole_score_normal.png", "hole_score_double.png", "hole_score_fourtime.png",
                               "hole_score_eighttime.png"};

}  // namespace

ScoreOnHole::ScoreOnHole() : Sprite(kSigns[kScore_Normal]) {}

ScoreOnHole* ScoreOnHole::create() { return make<ScoreOnHole>(); }

void ScoreOnHole::displayFrame(TYPE_SCORE multiplier) {
    // A value outside the table leaves the present picture.
    if (multiplier >= kScore_Normal && multiplier <= kScore_X8) setFrame(kSigns[multiplier]);
}

void ScoreOnHole::show(TYPE_SCORE multiplier) {
    displayFrame(multiplier);
    timeLeft = kShownSeconds;
    // A sign that is already up only gets its new picture and a full countdown, without a second
    // fade.
    if (std::exchange(shown, true)) return;
    // Ends a fade-out still under way, whose callback would hide the sign again.
    stopAllActions();
    setVisible(true);
    run(act::fadeIn(kFadeSeconds));
    schedule(kCountDown, kTickSeconds, [this](float elapsed) { countDown(elapsed); });
}

void ScoreOnHole::countDown(float elapsed) {
    timeLeft -= elapsed;
    // With even ticks, 4 s reaches exactly 0 on the eighth tick, so the sign goes on the ninth,
    // after about 4.5 s.
    if (timeLeft < 0) hide();
}

void ScoreOnHole::hide() {
    if (!shown) return;
    // Must come before the fade, since it stops all actions.
    stopCounting();
    run(act::sequence({act::fadeOut(kFadeSeconds), act::call([this] { setVisible(false); })}));
}

void ScoreOnHole::reset() {
    stopCounting();
    setVisible(false);
    setOpacity(0);
}

void ScoreOnHole::stopCounting() {
    stopAllActions();
    unschedule(kCountDown);
    timeLeft = 0;
    shown = false;
}
