#include "Classes/Core/DataEndless.h"

#include <map>
#include <sstream>

#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr int kBandCount = 4;
constexpr size_t kFieldsBeforeKinds = 3;

const std::map<std::string, TYPEBALL> kSkillKinds{{"kBall_MakeSameColor", kBall_MakeSameColor},
                                                  {"kBall_ChangeColor", kBall_ChangeColor},
                                                  {"kBall_Bomb", kBall_Bomb},
                                                  {"kBall_ExploreRow", kBall_ExploreRow}};

std::vector<Value> splitAtCommas(const std::string& text) {
    std::vector<Value> fields;
    std::istringstream stream(text);
    for (std::string field; std::getline(stream, field, ',');) fields.emplace_back(field);
    return fields;
}

// "score,from,to,kind,percent,kind,percent...". A malformed band holds from its score on, and places nothing.
DataEndlessBallSkillOnMap readBand(const std::vector<Value>& fields) {
    DataEndlessBallSkillOnMap nothing;
    nothing.requiredScore = fields[0].asInt();
    if (fields.size() < kFieldsBeforeKinds || (fields.size() - kFieldsBeforeKinds) % 2 != 0) return nothing;

    DataEndlessBallSkillOnMap band{nothing.requiredScore, fields[1].asInt(), fields[2].asInt(), {}};
    for (size_t i = kFieldsBeforeKinds; i < fields.size(); i += 2) {
        const auto kind = kSkillKinds.find(fields[i].asString());
        if (kind == kSkillKinds.end()) return nothing;
        band.typesAndPercents.push_back({kind->second, fields[i + 1].asInt()});
    }
    return band;
}

}  // namespace

DataEndless* DataEndless::_instance = nullptr;

DataEndless::DataEndless() : dictionary(readPropertyList("data_endless.plist")) { loadData(); }

DataEndless* DataEndless::getInstance() { return lazyInstance(_instance); }

void DataEndless::loadData() {
    loadMultipliers();
    for (int band = 1; band <= kBandCount; ++band) {
        const std::vector<Value> fields = splitAtCommas(dictionary[format("Landmard%i", band)].asString());
        if (!fields.empty()) bands.push_back(readBand(fields));
    }
    loadObjects();
    loadCollection();
}

void DataEndless::loadMultipliers() {
    multipliers.waveAppear = number("BallX_Wave_Appear");
    multipliers.numberOfTimeAppear = number("BallX_NumberOfTime_Appear");
    multipliers.timeExist = number("BallX_TimeExist");
    multipliers.x2PercentAppear = number("BallX_X2_Percent_Appear");
    multipliers.x4PercentAppear = number("BallX_X4_Percent_Appear");
    multipliers.x8PercentAppear = number("BallX_X8_Percent_Appear");
}

void DataEndless::loadObjects() {
    objects.timedelayBetweenTwoTimeBatFly = number("BallObject_TimedelayBetweenTwoTimeBatFly");
    objects.velocityOfBatFly = number("BallObject_VelocityOfBatFly");
    objects.percentIncreaseVelocityOfBatFly = number("BallObject_PercentIncreaseVelocityOfBatFly");
    objects.numberObjectsOnMapFrom = number("BallObject_NumberObejctsOnMapFrom");
    objects.numberObjectsOnMapTo = number("BallObject_NumberObejctsOnMapTo");
    objects.color1RequiredScoreAppear = number("BallObject_Color1_RequiredScore_Appear");
    objects.color2RequiredScoreAppear = number("BallObject_Color2_RequiredScore_Appear");
    objects.ballIceRequiredScoreAppear = number("BallObject_BallIce_RequiredScore_Appear");
    objects.ballRockRequiredScoreAppear = number("BallObject_BallRock_RequiredScore_Appear");
    objects.ballTornadoRequiredScoreAppear = number("BallObject_BallTornado_RequiredScore_Appear");
    objects.ballBlackRequiredScoreAppear = number("BallObject_BallBlack_RequiredScore_Appear");
    objects.ballImmortalRequiredScoreAppear = number("BallObject_BallImmortal_RequiredScore_Appear");
}

void DataEndless::loadCollection() {
    collection.requiredScoreAppear = number("ToolCollection_RequiredScore_Appear");
    collection.timedelay = number("ToolCollection_Timedelay");
    collection.velocityOfBabyDragon = number("BallObject_VelocityOfBabyDragon");
    collection.percentIncreaseVelocityOfBabyDragon = number("BallObject_PercentIncreaseVelocityOfBabyDragon");
    collection.hammerPercent = number("ToolCollection_Hammer_Percent");
    collection.ballExploreRowPercent = number("ToolCollection_BallExploreRow_Percent");
    collection.specicalStarPercent = number("ToolCollection_SpecicalStar_Percent");
    collection.bombPercent = number("ToolCollection_Bomb_Percent");
    collection.changeColorPercent = number("ToolCollection_ChangeColor_Percent");
}

DataEndlessBallSkillOnMap DataEndless::getDataEndlessBallSkillOnMap(int score) const {
    for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
        if (band->requiredScore <= score) return *band;
    }
    return {};
}
