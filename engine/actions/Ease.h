#pragma once

// Curves that take the share of an action's time that has passed to the share of its way.
namespace engine::ease {

using Curve = float (*)(float);

float linear(float t);
float in(float t);
float out(float t);
float inOut(float t);
float backOut(float t);
float bounceOut(float t);
// These three swing with a period of 0.3.
float elasticIn(float t);
float elasticOut(float t);
float elasticInOut(float t);
// Fast at first, the more so the higher the rate.
float outAtRate(float t, float rate);

}  // namespace engine::ease
