#pragma once

#include <string>

// Lets at most one voice line start a second; a line asked for sooner is dropped.
class SimpleAudioEngineCustom {
public:
    static SimpleAudioEngineCustom* getInstance();

    void playEffectWithCondition(const std::string& file);
    void updateTime(float dt);

private:
    static SimpleAudioEngineCustom* _instance;

    float coolDown = 0;
};
