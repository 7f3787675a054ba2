/*
 * Reads the tuning of endless play from a property list into typed records and refuses numbers
 * outside fixed ranges. The constructor parses the file, then loadData() fills the multipliers,
 * the skill bands, the object balls and the tool collection in turn. Each number goes through
 * within(), so one bad value throws DataError and no instance comes to exist. Skill bands are text
 * and take a longer path: they are split at commas, checked for shape, then stored in the order of
 * their keys. Later lookups work on the stored records and return copies.
 */
#include "Classes/Core/DataEndless.h"

#include <climits>
#include <map>
#include <sstream>

#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr const char* kFile = "data_endless.plist";
constexpr int kBandCount = 4;
constexpr size_t kFieldsBeforeKinds = 3;

// What each value may be for endless play to go on: no more balls than a refill has cells for, a time that passes and
// a carrier that moves, and none so long or so fast that play stands still or runs away.
struct Range {
    int least, most;
};
// The upper limit is shared with the header constant, so a change to the cells that a refill
// covers moves this check too.
constexpr Range kCounts{0, DataEndless::kMostBallsPerRefill};
constexpr Range kPercents{0, 100};
constexpr Range kRefills{1, 1000};
constexpr Range kSeconds{1, 600};
constexpr Range kSpeeds{1, 1000};  // design units a second
constexpr Range kScores{0, INT_MAX};

// `value` is that of `key`, named by `what`.
int within(const std::string& key, const char* what, int value, Range range) {
    // Both ends are allowed: for kCounts 305 passes and 306 throws. The message carries the key,
    // the value and the range, so a bad entry can be found from the error alone.
    if (value < range.least || value > range.most) {
        throw DataError(kFile, format("\"%s\" %s %i, which must be from %i to %i", key.c_str(), what, value,
                                      range.least, range.most));
    }
    return value;
}

int number(const Value& table, const char* key, Range range) { return within(key, "is", table[key].asInt(), range); }

// Spelled as in the property list. A kind that is missing here makes the whole band that names it
// malformed, so a new skill ball needs an entry before the file may use it.
const std::map<std::string, TYPEBALL> kSkillKinds{{"kBall_MakeSameColor", kBall_MakeSameColor},
                                                  {"kBall_ChangeColor", kBall_ChangeColor},
                                                  {"kBall_Bomb", kBall_Bomb},
                                                  {"kBall_ExploreRow", kBall_ExploreRow}};

std::vector<Value> splitAtCommas(const std::string& text) {
    std::vector<Value> fields;
    std::istringstream stream(text);
    // Empty text yields no fields at all, which loadData() relies on. An empty field between two
    // commas is kept, but a comma at the very end adds none: "5,1," gives two fields.
    for (std::string field; std::getline(stream, field, ',');) fields.emplace_back(field);
    return fields;
}

// "score,from,to,kind,percent,kind,percent...". A malformed band holds from its score on, and places nothing.
DataEndlessBallSkillOnMap readBand(const std::string& key, const std::vector<Value>& fields) {
    DataEndlessBallSkillOnMap band;
    // The score is read before the shape is checked, so even a malformed band takes over from its
    // score on. The caller must pass at least one field.
    band.requiredScore = within(key, "has a score of", fields[0].asInt(), kScores);
    // The length is tested first because the subtraction is unsigned and would wrap round for one
    // or two fields. "100,2,4,kBall_Bomb,30" has five fields, and 5 - 3 = 2 is one whole pair; a
    // sixth field would leave a kind without its percent.
    if (fields.size() < kFieldsBeforeKinds || (fields.size() - kFieldsBeforeKinds) % 2 != 0) return band;
    // All kinds are checked before anything but the score is stored, so an unknown one leaves the
    // counts at 0 and the list empty instead of a half-filled band.
    for (size_t i = kFieldsBeforeKinds; i < fields.size(); i += 2) {
        if (!kSkillKinds.contains(fields[i].asString())) return band;
    }

    const auto count = [&](const Value& field) { return within(key, "has a count of", field.asInt(), kCounts); };
    band.numberFrom = count(fields[1]);
    band.numberTo = count(fields[2]);
    for (size_t i = kFieldsBeforeKinds; i < fields.size(); i += 2) {
        // Each percent is checked by itself, not the sum over the band.
        const int percent = within(key, "has a percent of", fields[i + 1].asInt(), kPercents);
        // at() finds its entry here, since the loop above has turned away unknown kinds.
        band.typesAndPercents.push_back({kSkillKinds.at(fields[i].asString()), percent});
    }
    return band;
}

}  // namespace

DataEndless* DataEndless::_instance = nullptr;

// The file is parsed in the initialiser list, and the records have their defaults by the time
// loadData() overwrites them.
DataEndless::DataEndless() : dictionary(readPropertyList(kFile)) { loadData(); }

DataEndless* DataEndless::getInstance() { return lazyInstance(_instance); }

void DataEndless::loadData() {
    loadMultipliers();
    // Bands are numbered from 1, and the "Landmard" spelling is part of the key in the file. They
    // must stand there in rising order of score, because the lookup goes by position and nothing
    // here sorts them.
    for (int band = 1; band <= kBandCount; ++band) {
        const std::string key = format("Landmard%i", band);
        const std::vector<Value> fields = splitAtCommas(dictionary[key].asString());
        // A band with empty text is skipped, and those after it still load.
        if (!fields.empty()) bands.push_back(readBand(key, fields));
    }
    loadObjects();
    loadCollection();
}

void DataEndless::loadMultipliers() {
    multipliers.waveAppear = number(dictionary, "BallX_Wave_Appear", kRefills);
    multipliers.numberOfTimeAppear = number(dictionary, "BallX_NumberOfTime_Appear", kCounts);
    multipliers.timeExist = number(dictionary, "BallX_TimeExist", kSeconds);
    multipliers.x2PercentAppear = number(dictionary, "BallX_X2_Percent_Appear", kPercents);
    multipliers.x4PercentAppear = number(dictionary, "BallX_X4_Percent_Appear", kPercents);
    multipliers.x8PercentAppear = number(dictionary, "BallX_X8_Percent_Appear", kPercents);
}

void DataEndless::loadObjects() {
    // Times and speeds are read as whole numbers and only then widened to float, so the ranges are
    // checked on integers.
    objects.timedelayBetweenTwoTimeBatFly = number(dictionary, "BallObject_TimedelayBetweenTwoTimeBatFly", kSeconds);
    objects.velocityOfBatFly = number(dictionary, "BallObject_VelocityOfBatFly", kSpeeds);
    objects.percentIncreaseVelocityOfBatFly =
        number(dictionary, "BallObject_PercentIncreaseVelocityOfBatFly", kPercents);
    objects.numberObjectsOnMapFrom = number(dictionary, "BallObject_NumberObejctsOnMapFrom", kCounts);
    objects.numberObjectsOnMapTo = number(dictionary, "BallObject_NumberObejctsOnMapTo", kCounts);
    objects.color1RequiredScoreAppear = number(dictionary, "BallObject_Color1_RequiredScore_Appear", kScores);
    objects.color2RequiredScoreAppear = number(dictionary, "BallObject_Color2_RequiredScore_Appear", kScores);
    objects.ballIceRequiredScoreAppear = number(dictionary, "BallObject_BallIce_RequiredScore_Appear", kScores);
    objects.ballRockRequiredScoreAppear = number(dictionary, "BallObject_BallRock_RequiredScore_Appear", kScores);
    objects.ballTornadoRequiredScoreAppear = number(dictionary, "BallObject_BallTornado_RequiredScore_Appear", kScores);
    objects.ballBlackRequiredScoreAppear = number(dictionary, "BallObject_BallBlack_RequiredScore_Appear", kScores);
    objects.ballImmortalRequiredScoreAppear =
        number(dictionary, "BallObject_BallImmortal_RequiredScore_Appear", kScores);
}

void DataEndless::loadCollection() {
    collection.requiredScoreAppear = number(dictionary, "ToolCollection_RequiredScore_Appear", kScores);
    collection.timedelay = number(dictionary, "ToolCollection_Timedelay", kSeconds);
    collection.velocityOfBabyDragon = number(dictionary, "BallObject_VelocityOfBabyDragon", kSpeeds);
    collection.percentIncreaseVelocityOfBabyDragon =
        number(dictionary, "BallObject_PercentIncreaseVelocityOfBabyDragon", kPercents);
    collection.hammerPercent = number(dictionary, "ToolCollection_Hammer_Percent", kPercents);
    collection.ballExploreRowPercent = number(dictionary, "ToolCollection_BallExploreRow_Percent", kPercents);
    collection.specicalStarPercent = number(dictionary, "ToolCollection_SpecicalStar_Percent", kPercents);
    collection.bombPercent = number(dictionary, "ToolCollection_Bomb_Percent", kPercents);
    collection.changeColorPercent = number(dictionary, "ToolCollection_ChangeColor_Percent", kPercents);
}

DataEndlessBallSkillOnMap DataEndless::getDataEndlessBallSkillOnMap(int score) const {
    // Walks from the last band back, so the first match is the furthest one reached. With scores
    // of 0, 100 and 300, a score of 150 passes over 300 and returns the band of 100; exactly 300
    // returns the last.
    for (auto band = bands.rbegin(); band != bands.rend(); ++band) {
        if (band->requiredScore <= score) return *band;
    }
    return {};
}
