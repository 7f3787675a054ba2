// The fox on the map, and his walk to a newly unlocked level.

#include <algorithm>

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/NodeTags.h"
#include "Classes/Core/OverlapTester.h"
#include "Classes/Core/Sounds.h"
#include "Classes/Menus/ScreenChooseLevel.h"

using namespace engine;

namespace {

constexpr float kWalkSecondsPerUnit = 1.5f / 100;
constexpr float kStandRight = 50, kStandLeft = -70;
constexpr float kFeetHeight = 0.4f;  // of the window
constexpr int kLevelsPerReward = 10;

bool bringsReward(int level) { return level % kLevelsPerReward == 0; }

void payToolReward() {
    MyDataUser* record = MyDataUser::getInstance();
    record->setNumberToolHammer(addSaturating(record->getNumberToolHammer(), 3));
    record->setNumberToolBallSpecicalStar(addSaturating(record->getNumberToolBallSpecicalStar(), 1));
    record->setNumberToolBallExploreRow(addSaturating(record->getNumberToolBallExploreRow(), 1));
    record->setNumberToolBallBomb(addSaturating(record->getNumberToolBallBomb(), 1));
    record->setNumberToolBallChangeColor(addSaturating(record->getNumberToolBallChangeColor(), 1));
}

}  // namespace

void ScreenChooseLevel::createMCAtLevel() {
    const Vec2 newest = onMap(entryOf(_levelCompleted).position);
    _markerLevel = addToMap(make<Sprite>("level_completed.png"), newest + Vec2{-2, 33}, kDepthFigures);
    addToMap(make<Particles>("particle/particle_texture.plist"), newest, kDepthFigures);

    const int standingAt = std::clamp(MyDataUser::getInstance()->getPosMCAtLevel(), 1, kLevelCount);
    _character = addToMap(make<Sprite>("mc_level_00.png"), standPoint(standingAt), kDepthFigures);
    _character->setAnchor({0.5f, 0});
    _character->setTag(kTagCharacter);
    scrollToCharacter();

    if (standingAt == _levelCompleted - 1) {
        walkToNewLevel();
    } else {
        _showMissionOnArrival = false;
    }
}

Vec2 ScreenChooseLevel::standPoint(int level) const {
    const LevelMapEntry& entry = entryOf(level);
    return onMap(entry.position + Vec2{entry.right ? kStandRight : kStandLeft, 0});
}

// The last levels share one view of the summit, but only in a window tall enough for that view to reach it.
void ScreenChooseLevel::scrollToCharacter() {
    const float height = _winSize.height, feet = _character->position().y;
    const float summitView = -4 * height - 100;
    const bool atSummit = feet > (5 - kFeetHeight) * height && standPoint(kLevelCount).y + summitView < height;
    _scrollView->setOffset({0, atSummit ? summitView : kFeetHeight * height - feet});
}

// The reward is paid with the step forward and not on arrival, as the player may leave while the fox still walks.
void ScreenChooseLevel::walkToNewLevel() {
    {
        const MyDataUser::Change change;
        MyDataUser::getInstance()->setPosMCAtLevel(_levelCompleted);
        if (bringsReward(_levelCompleted)) payToolReward();
    }

    const auto& waypoints = entryOf(_levelCompleted).waypoints;
    std::vector<Action*> walk;
    Vec2 start = _character->position();
    for (Vec2 end : {onMap(waypoints[0]), onMap(waypoints[1]), standPoint(_levelCompleted)}) {
        walk.push_back(act::moveTo(OverlapTester::dist(start, end) * kWalkSecondsPerUnit, end));
        start = end;
    }
    walk.push_back(act::call([this] { playLevel(); }));
    _character->run(act::sequence(walk));
}

// The fox has arrived. What he brings waits its turn behind a board that the player opened meanwhile.
void ScreenChooseLevel::playLevel() {
    _arrivalWaiting = _openBoard != nullptr;
    if (_arrivalWaiting) return;
    if (_showMissionOnArrival) playBoardSound();
    if (bringsReward(_levelCompleted)) {
        openBoard(_boardReward);
    } else if (_showMissionOnArrival) {
        showBoardMission(_levelCompleted);
    }
}
