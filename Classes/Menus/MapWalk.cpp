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

void payToolReward() {
    MyDataUser* record = MyDataUser::getInstance();
    record->setNumberToolHammer(record->getNumberToolHammer() + 3);
    record->setNumberToolBallSpecicalStar(record->getNumberToolBallSpecicalStar() + 1);
    record->setNumberToolBallExploreRow(record->getNumberToolBallExploreRow() + 1);
    record->setNumberToolBallBomb(record->getNumberToolBallBomb() + 1);
    record->setNumberToolBallChangeColor(record->getNumberToolBallChangeColor() + 1);
}

}  // namespace

void ScreenChooseLevel::createMCAtLevel() {
    const Vec2 newest = onMap(entryOf(_levelCompleted).position);
    _markerLevel = addToMap(make<Sprite>("level_completed.png"), newest + Vec2{-2, 33}, kDepthFigures);
    addToMap(make<Particles>("particle/particle_texture.plist"), newest, kDepthFigures);

    // A fox who has fallen further behind walks only the last stretch.
    const int stored = std::clamp(MyDataUser::getInstance()->getPosMCAtLevel(), 1, _levelCompleted);
    _character =
        addToMap(make<Sprite>("mc_level_00.png"), standPoint(std::max(stored, _levelCompleted - 1)), kDepthFigures);
    _character->setAnchor({0.5f, 0});
    _character->setTag(kTagCharacter);
    scrollToCharacter();

    if (stored < _levelCompleted) {
        walkToNewLevel(stored);
    } else {
        _showMissionOnArrival = false;
    }
}

Vec2 ScreenChooseLevel::standPoint(int level) const {
    const LevelMapEntry& entry = entryOf(level);
    return onMap(entry.position + Vec2{entry.right ? kStandRight : kStandLeft, 0});
}

// The last levels share one view of the summit, but only in a window whose view of it has the fox below the bar.
void ScreenChooseLevel::scrollToCharacter() {
    const float height = _winSize.height, feet = _character->position().y;
    const float summitView = -4 * height - 100;
    const float belowBar = height - frames().get("map_board_top.png")->size.height;
    const bool atSummit = feet > (5 - kFeetHeight) * height && _character->boundingBox().top() + summitView <= belowBar;
    _scrollView->setOffset({0, atSummit ? summitView : kFeetHeight * height - feet});
}

// The reward is paid with the step forward and not on arrival, as the player may leave while the fox still walks.
void ScreenChooseLevel::walkToNewLevel(int from) {
    MyDataUser::getInstance()->setPosMCAtLevel(_levelCompleted);
    const int rewards = _levelCompleted / kLevelsPerReward - from / kLevelsPerReward;
    for (int i = 0; i < rewards; ++i) payToolReward();
    _rewardEarned = rewards > 0;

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
    if (_rewardEarned) {
        openBoard(_boardReward);
    } else if (_showMissionOnArrival) {
        offerLevel(_levelCompleted);
    }
}
