// The way out of the game: the quit board, and behind it the plea for a rating.

#include "Classes/Core/NodeTags.h"
#include "Classes/Core/Sounds.h"
#include "Classes/Host/CallJavaFromCHelper.h"
#include "Classes/Host/Firebase.h"
#include "Classes/Menus/MenuParts.h"
#include "Classes/Menus/ScreenStart.h"
#include "Classes/Utility/Boards.h"

using namespace engine;

namespace {

// One handler serves both buttons, so it must tell them apart by the sender's tag, kTagOk or
// kTagClose.
Menu* addOkAndClose(Sprite* board, const Button::Handler& handler) {
    return addMenu(board,
                   {{{"btn_ok"}, kTagOk, {0.35f, 0.2f}, handler}, {{"btn_close"}, kTagClose, {0.65f, 0.2f}, handler}});
}

}  // namespace

void ScreenStart::createBoards() {
    spriteDim = addShade(this, kDepthBoards);
    spriteDim->setVisible(false);
    boardQuitGame = addBoard(this, "board_quit_game.png", kDepthBoards);
    menuBoardQuitGame =
        addOkAndClose(boardQuitGame, [this](Button* sender) { selectButtonOnMenuBoardQuitGame(sender); });
    boardRateGame = addBoard(this, "board_rate_game.png", kDepthBoards);
    menuBoardRateGame =
        addOkAndClose(boardRateGame, [this](Button* sender) { selectButtonOnMenuBoardRateGame(sender); });
}

// Shows this board alone, or none. The play modes stay live: whoever thinks better of quitting may go straight on.
void ScreenStart::showBoard(Sprite* board) {
    // Both go first, so the step from the quit board to the rating board never leaves two on
    // screen.
    for (Sprite* each : {boardQuitGame, boardRateGame}) each->setVisible(false);
    // A null board enables both menus again. The state of menuMain also tells onKeyReleased()
    // whether a board is up.
    for (Menu* menu : {menuMain, menuSetting}) menu->setEnabled(!board);
    spriteDim->setVisible(board != nullptr);
    if (board) popUp(board, actionShowBoard);
}

// Whatever the key, the quit board opens only while the main menu is enabled; with a board already
// showing, the press changes nothing.
void ScreenStart::onKeyReleased(int) {
    if (menuMain->isEnabled()) showBoard(boardQuitGame);
}

void ScreenStart::selectButtonOnMenuBoardQuitGame(Button* sender) {
    playClick();
    showBoard(sender->tag() == kTagOk ? boardRateGame : nullptr);
}

// Here it is the close button that quits. OK takes the board away, opens the store page and leaves
// the game running, so the player comes back to the home menu.
void ScreenStart::selectButtonOnMenuBoardRateGame(Button* sender) {
    playClick();
    if (sender->tag() == kTagOk) {
        showBoard(nullptr);
        CallJavaFromCHelper::openURL("market://details?id=tolvane.vn.vossary2");
        Firebase::logEventRateApp("PopupRateInGame");
    } else {
        AdsMoreGame::destroyInstance();
        stage().requestQuit();
    }
}
