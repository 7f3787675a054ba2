/*
 * Turns the world map's property list into one LevelMapEntry per level. The length is checked
 * before any entry is parsed, so a short list throws and entries past kLevelCount are left unread.
 */
#include "Classes/Menus/LevelMapEntry.h"

#include "engine/base/Log.h"
#include "engine/data/Value.h"

using namespace engine;

namespace {

constexpr const char* kTableFile = "positemlevel.plist";
constexpr int kMissionKinds = 5;

LevelMapEntry parseEntry(const Value& entry) {
    const auto point = [&](const char* x, const char* y) { return Vec2{entry[x].asFloat(), entry[y].asFloat()}; };
    const int mission = entry["mission"].asInt();
    // A mission outside 1 to 5 is read as 1, so a 7 becomes 1. The map picks button art by mission
    // - 1, which must stay within its five names.
    return {mission >= 1 && mission <= kMissionKinds ? mission : 1,
            point("level_posX", "level_posY"),
            entry["right"].asInt() != 0,
            {point("prev_level_posX_1", "prev_level_posY_1"), point("prev_level_posX_2", "prev_level_posY_2")}};
}

}  // namespace

std::vector<LevelMapEntry> readLevelTable() {
    const Value root = readPropertyList(kTableFile);
    const Value::Array& entries = root["array_position_level"].asArray();
    if (entries.size() < kLevelCount) {
        throw DataError(kTableFile, format("array_position_level has %zu of %i levels", entries.size(), kLevelCount));
    }
    std::vector<LevelMapEntry> table;
    for (int i = 0; i < kLevelCount; ++i) table.push_back(parseEntry(entries[i]));
    return table;
}
