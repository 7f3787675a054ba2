// The mission board, through which every level is started.

#include <utility>

#include "Classes/Core/NodeTags.h"
#include "Classes/Core/Sounds.h"
#include "Classes/Gameplay/ScreenGameplay.h"
#include "Classes/Host/Firebase.h"
#include "Classes/Menus/ScreenChooseLevel.h"
#include "Classes/Utility/Boards.h"

using namespace engine;

namespace {
constexpr int kTagLevelNumber = 44;
constexpr int kMostStars = 3;
constexpr std::array<Vec2, 3> kStarPlaces{{{0.22f, 0.75f}, {0.5f, 0.79f}, {0.78f, 0.75f}}};
}  // namespace

void ScreenChooseLevel::createMissionBoard() {
    _boardMission = addBoard(this, "board_map_mission1.png", kDepthBoards);
    addAt(_boardMission, make<BitmapLabel>("bmfont/bmfont_05.fnt", "L 1"), {0.5f, 0.985f}, 1)->setTag(kTagLevelNumber);
    for (int i = 0; i < std::ssize(kStarPlaces); ++i) {
        Sprite* star = addAt(_boardMission, make<Sprite>(format("star_mission%i.png", i + 1)), kStarPlaces[i], 1);
        // The tags run on from kTagStar1, and showBoardMission() finds the stars by the same sum.
        star->setTag(kTagStar1 + i);
        star->setVisible(false);
    }
    const auto select = [this](Button* sender) { selectItemBoardMission(sender); };
    _menuMission = addMenu(
        _boardMission,
        {{{"btn_close"}, kTagClose, {0.35f, 0.1f}, select}, {{"btn_next"}, kTagPlay, {0.65f, 0.1f}, select}}, 1);
}

void ScreenChooseLevel::selectLevel(Button* sender) {
    // While this is set, a mission board is due to open by itself, and closing that board clears
    // it. Until then taps on the levels are ignored.
    if (_showMissionOnArrival) return;
    playBoardSound();
    if (_lives < 1) return openBoard(_boardBuyLife);
    showBoardMission(sender->tag());
}

// Levels count from 1 to kLevelCount, so level 12 has its stars in _rateStars[11].
void ScreenChooseLevel::showBoardMission(int level) {
    _boardMission->setFrame(format("board_map_mission%i.png", entryOf(level).mission));
    // The board's tag carries the level to selectItemBoardMission(), which has no other word of
    // it.
    _boardMission->setTag(level);
    _boardMission->child<Label>(kTagLevelNumber)->setText(format("L%i", level));
    // A count that no win can store says nothing, so the stars stay as they were.
    if (const int stars = _rateStars[level - 1]; stars >= 0 && stars <= kMostStars) {
        // With 2 stars, those at 0 and 1 show and the one at 2 is hidden. Every star is set, as
        // the board may still bear the marks of another level.
        for (int i = 0; i < std::ssize(kStarPlaces); ++i) _boardMission->child(kTagStar1 + i)->setVisible(i < stars);
    }
    openBoard(_boardMission);
}

void ScreenChooseLevel::selectItemBoardMission(Button* sender) {
    if (sender->tag() == kTagClose) {
        _showMissionOnArrival = false;
        return dismissBoard();
    }
    playClick();
    // A second tap on Play while the scene is changing ends here, so one game is started and
    // logged.
    if (std::exchange(_startingGame, true)) return;
    const int level = _boardMission->tag();
    Firebase::logCustomEventWithParam("PlayGame_World", std::to_string(level));
    leaveFor([&] { return ScreenGameplay::scene(level, _levelCompleted, 0); });
}

void ScreenChooseLevel::selectItemBoardBallReward(Button*) {
    dismissBoard();
    // Only after dismissBoard(), which hides whatever board is open and would take the mission
    // board away again.
    if (_showMissionOnArrival) showBoardMission(_levelCompleted);
}
