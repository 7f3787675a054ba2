// Buying a life, and the board that confirms a purchase.

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/Sounds.h"
#include "Classes/Gameplay/Flow/Layout.h"

using namespace engine;

// Sells a life over the game-over or pause menu and confirms purchases. offerLife covers the menu
// beneath; a purchase then leads to the success board, or to offerGold when the purse is too
// small. Closing the success board restarts the level after a life was bought and otherwise
// resumes play.
void ScreenGameplay::createBoardsBuyLife() {
    boardBuyLife = addBoard(this, "board_buy_life.png", kLayerBoards);
    const auto handler = handledBy(this, &ScreenGameplay::selectItemBoardBuyLife);
    menuBuyLife = addMenu(boardBuyLife, {{{"btn_buy"}, kTagBuy, {0.35f, 0.13f}, handler},
                                         {{"btn_close"}, kTagClose, {0.65f, 0.13f}, handler}});

    boardBuySuccessful = addBoard(this, "board_buy_successful.png", kLayerBoards);
    menuBuySuccessful =
        addMenu(boardBuySuccessful, {{{"btn_close"},
                                      kTagClose,
                                      {0.5f, 0.2f},
                                      handledBy(this, &ScreenGameplay::selectItemBoardNotifyBuySuccessful)}});
}

void ScreenGameplay::addLives(int change) {
    readPurse();
    // The purse is reread even for a change of 0, but nothing is written then.
    if (change == 0) return;
    // Lives stop at zero: taking one from 0 leaves 0.
    life = std::max(0, life + change);
    MyDataUser::getInstance()->setLife(life);
}

// The choice depends on gameState, so the state must not change between covering the menu and
// uncovering it.
Menu* ScreenGameplay::menuUnderBuyLife() const { return gameState == kState_GameOver ? menuGameOver : menuPause; }

void ScreenGameplay::offerLife() {
    slideGoldCounterIn();
    setCovered(menuUnderBuyLife(), true);
    popIn(boardBuyLife);
}

void ScreenGameplay::selectItemBoardBuyLife(Node* sender) {
    boardBuyLife->setVisible(false);
    if (sender->tag() == kTagClose) {
        playClick();
        setCovered(menuUnderBuyLife(), false);
        slideGoldCounterOut();
        variableUtility.jellyTick = 0;
        return;
    }
    playBoardSound();
    if (!canAfford(kLifePrice)) return offerGold(kBuyGoldFrom_BuyLife);
    {
        // The braces keep this object alive across both the payment and the new life, and end it
        // before the success board opens.
        const MyDataUser::Change change;
        spendGold(kLifePrice);
        addLives(1);
    }
    buySuccessfulFrom = kBoughtLife;
    popIn(boardBuySuccessful);
}

void ScreenGameplay::selectItemBoardNotifyBuySuccessful(Node*) {
    playClick();
    // restart takes its own price: from the pause board 1 life becomes 2 and then 1 again, while
    // after a lost game 0 becomes 1 and stays so.
    buySuccessfulFrom == kBoughtLife ? restart() : returnToPlay(boardBuySuccessful);
}
