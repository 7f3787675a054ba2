// What happens once a second.

#include "Classes/Gameplay/Rules/Field.h"
#include "Classes/Utility/Boards.h"

using namespace engine;

namespace {

constexpr int kHurrySeconds = 10;
constexpr int kJellySeconds = 4;

}  // namespace

void ScreenGameplay::updateTime(float dt) {
    // While a board is open, nothing below runs, so the mission's clock, the multiplier and the
    // carriers all stand still.
    if (gameState != kState_Playing) return tickOpenBoard();
    nudgeRestingBalls();
    if (isEndless()) {
        tickMultiplier();
        tickCarriers(dt);
    } else if (typeMission == kMission_Timer && !variableUtility.levelFinished) {
        tickMissionClock();
    }
}

void ScreenGameplay::setTimeRemain(int seconds) {
    timeRemain = seconds;
    showMissionProgress(topBarTimer, format("%i", timeRemain));
}

void ScreenGameplay::tickMissionClock() {
    // Held at zero, because the clock may keep ticking after time is up while a last shot is
    // played out.
    setTimeRemain(std::max(0, timeRemain - 1));
    if (timeRemain > kHurrySeconds) return;
    // Sounds at 10 and 9 seconds left only, though the label pulses on every second from 10 down.
    if (timeRemain >= kHurrySeconds - 1) playSound("sound/sound_mc_comeon.wav");
    Node* label = topBarTimer->child(kTagMissionLabel);
    // Ends the last pulse before the next begins, so that two never work on the label at once.
    label->stopAllActions();
    label->run(actionTimerPulse->clone());
    // A shot fired in time is played out, since what it hits may still clear the top.
    if (timeRemain == 0 && isAtRest()) outOfBubble();
}

void ScreenGameplay::tickOpenBoard() {
    struct Board {
        GAMEPLAY_STATE state;
        Sprite* picture;
        Menu* menu;
    };
    // One that opens over another comes first.
    const Board boards[] = {
        {kState_Board, boardBuyBall, menuBuyBall},
        {kState_Board, boardBuyGold, menuBuyGold},
        {kState_Board, boardBuySuccessful, menuBuySuccessful},
        {kState_Board, boardQuitLevel, menuQuitLevel},
        {kState_Board, boardBuyLife, menuBuyLife},
        {kState_Board, boardNoInternet, menuNoInternet},
        {kState_Board, boardPause, menuPause},
        {kState_OutOfBubble, boardOutOfBubble, menuOutOfBubble},
        {kState_GameOver, boardGameOver, menuGameOver},
        {kState_GameWin, boardGameWin, menuGameWin},
    };
    // The first visible board of the present state wins, so the order of the table decides which
    // of two open boards gets the wobble.
    const Board* open = std::ranges::find_if(
        boards, [this](const Board& board) { return board.state == gameState && board.picture->isVisible(); });
    // The count goes up only while a board is found open, as the first test cuts the second short.
    // The buttons wobble on the fourth tick, and the count then starts over.
    if (open == std::end(boards) || ++variableUtility.jellyTick < kJellySeconds) return;
    variableUtility.jellyTick = 0;
    wobble(open->menu, buttonJelly);
}
