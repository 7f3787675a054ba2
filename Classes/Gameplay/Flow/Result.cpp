// What the win board and the game-over board share.

#include "Classes/Core/Sounds.h"
#include "Classes/Gameplay/Flow/Layout.h"
#include "Classes/Host/Firebase.h"

using namespace engine;

bool ScreenGameplay::hasResult() const { return gameState == kState_GameOver || gameState == kState_GameWin; }

// The host may send this at any time, and more than once.
void ScreenGameplay::showResult() {
    if (!isOnStage() || stage().isChangingScene()) return;
    resultIsWin ? gameWin() : gameOver();
}

void ScreenGameplay::openResult(Sprite* board, Action* afterPopIn) {
    const bool won = board == boardGameWin;
    closeAllBoards();
    stopPlay(won ? kState_GameWin : kState_GameOver);
    if (isMusicOn()) audio().stopMusic();
    playSound(won ? "sound/sound_win.wav" : "sound/sound_lose.wav");
    turnOffDoubleFourEightTimeScore();

    board->setScale(0.4f);
    Action* grow = act::scaleTo(0.8f, 1)->eased(ease::elasticOut);
    popIn(board, afterPopIn ? act::sequence({grow, afterPopIn}) : grow);
    Firebase::logEventFinishGame(typeMission == kMission_Endless ? "Endless" : "WorldMode", level, won);
}
