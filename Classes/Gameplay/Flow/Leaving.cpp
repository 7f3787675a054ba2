// The ways out of an attempt: retry, home and the quit board.

#include "Classes/Core/Sounds.h"
#include "Classes/Gameplay/Flow/Layout.h"
#include "Classes/Menus/ScreenChooseLevel.h"

using namespace engine;

void ScreenGameplay::createBoardQuitLevel() {
    boardQuitLevel = addBoard(this, "board_quit_level.png", kLayerBoards);
    boardQuitLevel->setTag(kTagBoardQuitLevel);
    const auto handler = handledBy(this, &ScreenGameplay::selectItemBoardQuitLevel);
    menuQuitLevel = addMenu(boardQuitLevel, {{{"btn_ok"}, kTagOk, {0.35f, 0.2f}, handler},
                                             {{"btn_close"}, kTagClose, {0.65f, 0.2f}, handler}});
}

// Giving up an attempt costs a life; a lost one has been paid for, and a won one is free.
int ScreenGameplay::livesToRestart() const { return gameState == kState_Board ? 1 : 0; }

void ScreenGameplay::retry(Node* sender) {
    readPurse();
    if (sender->tag() == kTagRetryWin || life > livesToRestart()) {
        playClick();
        restart();
    } else {
        playBoardSound();
        offerLife();
    }
}

void ScreenGameplay::restart() {
    addLives(-livesToRestart());
    resetLevel();
}

void ScreenGameplay::home(Node* sender) {
    playClick();
    if (sender->tag() != kTagHomePause) return leaveForMap(false, sender->tag() == kTagHomeWin ? kSceneFade : 0);
    turnOffDoubleFourEightTimeScore();
    boardPause->setVisible(false);
    popIn(boardQuitLevel);
}

void ScreenGameplay::selectItemBoardQuitLevel(Node* sender) {
    playClick();
    if (sender->tag() == kTagOk) {
        addLives(-1);
        leaveForMap(false, 0);
    } else {
        boardQuitLevel->setVisible(false);
        popIn(boardPause);
    }
}

void ScreenGameplay::leaveForMap(bool showNextMission, float fadeSeconds) {
    closeAllBoards();
    overlayBoard->setVisible(false);
    unscheduleUpdate();
    stage().replace(ScreenChooseLevel::scene(true, showNextMission, typeMission != kMission_Endless), fadeSeconds);
}

void ScreenGameplay::onExit() {
    // A group that pops behind a board can still start a multiplier, whose sound would loop on over the map.
    if (scoreMultiplier != kScore_Normal) turnOffDoubleFourEightTimeScore();
    // Its slide ends here, and the next level must not begin with it in the corner.
    goldCounterBoard->setPosition(winSize.at(1, 1));
}
