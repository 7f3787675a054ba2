/*
 * Spaces out voice lines with a countdown that a played line starts. updateTime() must be called
 * regularly with the seconds passed, or no second line will ever start.
 */
#include "Classes/Core/SimpleAudioEngineCustom.h"

#include "engine/base/Lifetime.h"
#include "engine/platform/Platform.h"

namespace {
constexpr float kVoiceCoolDown = 1.0f;
}

SimpleAudioEngineCustom* SimpleAudioEngineCustom::_instance = nullptr;

SimpleAudioEngineCustom* SimpleAudioEngineCustom::getInstance() { return engine::lazyInstance(_instance); }

void SimpleAudioEngineCustom::playEffectWithCondition(const std::string& file) {
    if (coolDown > 0) return;
    coolDown = kVoiceCoolDown;
    engine::audio().playEffect(file, false);
}

void SimpleAudioEngineCustom::updateTime(float dt) {
    // May end a little below zero, which counts as ready.
    if (coolDown > 0) coolDown -= dt;
}
