// Reading a level's file.

#include "Classes/Core/DataAds.h"
#include "Classes/Gameplay/Rules/Field.h"
#include "engine/data/TileMap.h"

using namespace engine;

namespace {

constexpr int kLevelsPerLand = 20, kLands = 5;

// Both bounds are allowed values. A value outside them throws, so it can't reach the casts and
// array loops that use the result.
int propertyWithin(const TileLayer& layer, const std::string& file, const char* name, int least, int most) {
    const int value = layer.properties[name].asInt();
    if (value < least || value > most) {
        throw DataError(file, format("\"%s\" is %i, and must be from %i to %i", name, value, least, most));
    }
    return value;
}

}  // namespace

// The file is read first, because the mission checked next and the limits that resetLevel applies
// come from it. resetLevel therefore has to stay last.
void ScreenGameplay::loadLevel(int levelNumber, int endlessMap) {
    const std::string file = format("level/level%i.tmx", levelNumber);
    readLevelFile(file);
    // Level 0 starts an endless run, and every other level is a mission.
    if (isEndless() != (levelNumber == 0)) {
        throw DataError(file, format("\"mission\" is %i, and must be %s", typeMission,
                                     levelNumber == 0 ? "0 in the endless start" : "from 1 to 5 in a world level"));
    }
    level = levelNumber;
    DataAds::getInstance()->getVideoAvailable() ? onAdsLoaded(nullptr) : onAdsLoading();
    readPurse();
    // Missions change land every 20 levels and start over after the fifth land: level 20 gives 19
    // / 20 % 5 = 0, level 21 gives 1, level 100 gives 4 and level 101 gives 0 again.
    const int land = level == 0 ? endlessMap : (level - 1) / kLevelsPerLand % kLands;
    spriteBackground->setFrame(format("bgmap_0%i.png", land));
    _gWorldWidth = static_cast<int>(2 * _gRadiusBall * kColumns);
    resetLevel();
}

void ScreenGameplay::readLevelFile(const std::string& file) {
    const TileLayer layer = readTileLayer(file, "balls");
    typeMission = static_cast<MISSION>(propertyWithin(layer, file, "mission", kMission_Endless, kMission_Timer));
    numberRows = propertyWithin(layer, file, "number_rows", 1, kRows);
    levelPosAppearEnd = propertyWithin(layer, file, "pos_appear_end", 1, kRows);
    // Needs typeMission to be set already, as the window's size depends on the mode. An end row
    // smaller than the window would give a negative start, so it is held at 0.
    levelPosAppearStart = std::max(0, levelPosAppearEnd - (isEndless() ? kEndlessWindowRows : kMissionWindowRows));
    maxScore = layer.properties["maxscore"].asInt();
    numberBallShoot = layer.properties["numberballshoot"].asInt();
    numberAnimal = layer.properties["number_animal"].asInt();
    timer = layer.properties["timer"].asInt();

    // Clears the rows past numberRows too, so a short level keeps no tiles of a longer one loaded
    // before it.
    arrayTileGid = {};
    for (int row = 0; row < numberRows; ++row) {
        // The grid is indexed by row and then column, while gidAt takes the column first.
        for (int column = 0; column < kColumns; ++column) arrayTileGid[row][column] = layer.gidAt(column, row);
    }
}
