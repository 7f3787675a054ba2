#pragma once

#include <vector>

#include "Classes/Core/DataEndless.h"

// The counters and flags of one attempt at a level.
struct VariableUtility {
    void reset() { *this = {}; }

    int colorShift = 0;       // colour slot k shows as the kind (colorShift + k) % 5 + 1
    int sameColorStreak = 1;  // dealt colours in a row that were the same
    int starKillCount = 0;
    int powerShotKillCount = 0;
    bool touchConsumed = false;  // this touch was a hammer blow
    bool levelFinished = false;  // the mission is fulfilled, and input is locked
    bool shooterBusy = false;    // a swap or a reload is under way
    bool swapTutorialActive = false;
    bool listLocked = false;  // the gold board's list ignores selections
    int missStreak = 0;
    float proxyContactTimer = 0;
    int jellyTick = 0;             // seconds since the open board's buttons last wobbled
    bool shotMayCountHit = false;  // a shot raises the hit counter once at most
};

struct TYPEBALL_NORMAL {
    TYPEBALL kind;  // 1 to 5 are colour slots
    int percent;
};

struct TYPEBALL_X {
    TYPEBALL kind;
    int percent;
};

struct TYPEBALL_OBJECT {
    TYPEBALL kind;
    bool unlocked = false;
    int offerCount = 0;
};

// The state of one endless run.
struct VariableUtilityEndless {
    void reset();

    int endlessBlockCount = 1;
    int multiplierTimeLeft = 0;
    float batTimer = 0;
    float babyDragonTimer = 0;
    bool batWarned = false;
    bool babyDragonWarned = false;
    std::vector<TYPEBALL_NORMAL> colorWeights;
    std::vector<TYPEBALL_X> xBallWeights;
    DataEndlessBallSkillOnMap skillBand{};
    std::vector<TYPEBALL_OBJECT> objectUnlocks;  // in the order in which the bat brings them
};
