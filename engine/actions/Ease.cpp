/*
 * Computes the easing curves, which begin at 0 and end at 1; the back and elastic ones leave that
 * range on the way.
 */
#include "engine/actions/Ease.h"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kElasticPeriod = 0.3f;
constexpr float kBackOvershoot = 1.70158f;
}  // namespace

float linear(float t) { return t; }

float in(float t) { return t * t; }

float out(float t) { return t * (2 - t); }

float inOut(float t) { return (1 - std::cos(kPi * t)) / 2; }

float backOut(float t) {
    const float left = t - 1;
    return 1 + left * left * ((kBackOvershoot + 1) * left + kBackOvershoot);
}

// One fall and three hops, each a parabola about its highest point.
float bounceOut(float t) {
    // 7.5625 is (11/4) squared, so the fall reaches 1 at t = 4/11, and each hop starts and ends at
    // 1.
    const auto hop = [t](float apexTime, float apex) { return 7.5625f * (t - apexTime) * (t - apexTime) + apex; };
    if (t < 4.0f / 11) return hop(0, 0);
    if (t < 8.0f / 11) return hop(6.0f / 11, 0.75f);
    return t < 10.0f / 11 ? hop(9.0f / 11, 0.9375f) : hop(21.0f / 22, 0.984375f);
}

// At t = 1 the formula would still be about 0.0005 off, hence the separate case.
float elasticOut(float t) { return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / kElasticPeriod); }

// The same swing turned about the middle, so it comes at the start.
float elasticIn(float t) { return 1 - elasticOut(1 - t); }

float elasticInOut(float t) { return t < 0.5f ? elasticIn(2 * t) / 2 : (1 + elasticOut(2 * t - 1)) / 2; }

// With a rate of 2, a quarter of the time covers half the way.
float outAtRate(float t, float rate) { return std::pow(t, 1 / rate); }

}  // namespace engine::ease
