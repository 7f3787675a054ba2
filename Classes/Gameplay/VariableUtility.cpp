#include "Classes/Gameplay/VariableUtility.h"

void VariableUtilityEndless::reset() {
    const DataEndless* tuning = DataEndless::getInstance();
    *this = {};
    // Both timers start full, so that a carrier comes as soon as its score is reached.
    batTimer = tuning->getDataEndlessBallObjectsOnMap().timedelayBetweenTwoTimeBatFly;
    babyDragonTimer = tuning->getDataEndlessBallSkillCollection().timedelay;
    colorWeights = {{kBall_None, 5}, {kBall_Transparent, 5}, {kBall_Red, 30}, {kBall_Yellow, 30}, {kBall_Purple, 30}};
    objectUnlocks = {{kBall_Green},   {kBall_Blue},  {kBall_Ice},     {kBall_Rock},
                     {kBall_Tornado}, {kBall_Black}, {kBall_Immortal}};
}
