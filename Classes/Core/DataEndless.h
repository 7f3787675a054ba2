#pragma once

#include <vector>

#include "Classes/Objects/TypeBall.h"
#include "engine/data/Value.h"

// Multiplier balls.
struct DataEndlessBallX2X4X8 {
    int waveAppear = 0;          // the first refill that places them
    int numberOfTimeAppear = 0;  // how many a refill places
    int timeExist = 0;           // seconds that a multiplier lasts
    int x2PercentAppear = 0;
    int x4PercentAppear = 0;
    int x8PercentAppear = 0;
};

// The bat, and the kinds that it brings.
struct DataEndlessBallObjectsOnMap {
    float timedelayBetweenTwoTimeBatFly = 0;
    float velocityOfBatFly = 0;
    int percentIncreaseVelocityOfBatFly = 0;  // for each further offer of one kind
    int numberObjectsOnMapFrom = 0;           // object balls in a refill
    int numberObjectsOnMapTo = 0;
    int color1RequiredScoreAppear = 0;
    int color2RequiredScoreAppear = 0;
    int ballIceRequiredScoreAppear = 0;
    int ballRockRequiredScoreAppear = 0;
    int ballTornadoRequiredScoreAppear = 0;
    int ballBlackRequiredScoreAppear = 0;
    int ballImmortalRequiredScoreAppear = 0;
};

// The hatchling that carries tools, and the weight of each tool.
struct DataEndlessBallSkillCollection {
    int requiredScoreAppear = 0;
    float timedelay = 0;
    float velocityOfBabyDragon = 0;
    int percentIncreaseVelocityOfBabyDragon = 0;
    int hammerPercent = 0;
    int ballExploreRowPercent = 0;
    int specicalStarPercent = 0;
    int bombPercent = 0;
    int changeColorPercent = 0;
};

struct DataEndlessTypeBallAndPercent {
    TYPEBALL kind = kBall_None;
    int percent = 0;

    bool operator==(const DataEndlessTypeBallAndPercent&) const = default;
};

// The skill balls that a refill places from a score on.
struct DataEndlessBallSkillOnMap {
    int requiredScore = 0;
    int numberFrom = 0;
    int numberTo = 0;
    std::vector<DataEndlessTypeBallAndPercent> typesAndPercents;

    bool operator==(const DataEndlessBallSkillOnMap&) const = default;
};

// The tuning of endless mode, read once from "data_endless.plist".
class DataEndless {
public:
    // The most balls of one sort that a refill may place: the cells of the rows that it scatters them over.
    static constexpr int kMostBallsPerRefill = 305;

    // Throws DataError when the file is missing or damaged, or holds a value outside the range that play allows.
    DataEndless();
    static DataEndless* getInstance();

    DataEndlessBallX2X4X8 getDataEndlessBallX2X4X8() const { return multipliers; }
    DataEndlessBallObjectsOnMap getDataEndlessBallObjectsOnMap() const { return objects; }
    DataEndlessBallSkillCollection getDataEndlessBallSkillCollection() const { return collection; }
    // The last band that the score has reached; one that places nothing when there is none.
    DataEndlessBallSkillOnMap getDataEndlessBallSkillOnMap(int score) const;

private:
    void loadData();
    void loadMultipliers();
    void loadObjects();
    void loadCollection();

    static DataEndless* _instance;

    engine::Value dictionary;
    DataEndlessBallX2X4X8 multipliers;
    std::vector<DataEndlessBallSkillOnMap> bands;
    DataEndlessBallObjectsOnMap objects;
    DataEndlessBallSkillCollection collection;
};
