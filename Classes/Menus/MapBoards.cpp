// How the map's boards open and close, and those that deal in lives and gold.

#include <utility>

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/NodeTags.h"
#include "Classes/Core/Sounds.h"
#include "Classes/Host/CallJavaFromCHelper.h"
#include "Classes/Menus/MenuParts.h"
#include "Classes/Menus/ScreenChooseLevel.h"
#include "Classes/Utility/Boards.h"

using namespace engine;

namespace {
constexpr int kSecondsPerWobble = 4;
}  // namespace

void ScreenChooseLevel::createBoards() {
    _dim = addShade(this, kDepthBoards);
    _dim->setVisible(false);
    // Each of these boards has a single button, so its handler is a member function bound to this
    // screen and needs no test of the tag.
    const auto addClose = [this](Sprite* board, float up, auto handler) {
        return addMenu(board, {{{"btn_close"}, kTagClose, {0.5f, up}, std::bind_front(handler, this)}}, 1);
    };

    _boardBuyLife = addBoard(this, "board_buy_life.png", kDepthBoards);
    const auto buyLife = [this](Button* sender) { selectItemBoardBuyLife(sender); };
    _menuBuyLife = addMenu(
        _boardBuyLife,
        {{{"btn_buy"}, kTagBuy, {0.35f, 0.13f}, buyLife}, {{"btn_close"}, kTagClose, {0.65f, 0.13f}, buyLife}}, 1);

    _boardBuyGold = addBoard(this, "board_buy_gold.png", kDepthBoards, {0.5f, 0.48f});
    _goldList = addGoldList(_boardBuyGold, std::bind_front(&ScreenChooseLevel::selectedItemEvent, this));
    _menuBuyGold = addClose(_boardBuyGold, 0.086f, &ScreenChooseLevel::selectItemBoardBuyGold);

    _boardPurchaseDone = addBoard(this, "board_buy_successful.png", kDepthBoards);
    _menuPurchaseDone = addClose(_boardPurchaseDone, 0.2f, &ScreenChooseLevel::selectItemBoardNotifyBuySuccessful);

    _boardLifeFull = addBoard(this, "board_buy_lifefull.png", kDepthBoards);
    _menuLifeFull = addClose(_boardLifeFull, 0.2f, &ScreenChooseLevel::selectItemBoardNotifyBuyLifeFull);

    createMissionBoard();

    _boardReward = addBoard(this, "board_reward.png", kDepthBoards);
    addAt(_boardReward, make<Sprite>("avatar_ball_reward.png"), {0.5f, 0.5f});
    _menuReward = addClose(_boardReward, 0.15f, &ScreenChooseLevel::selectItemBoardBallReward);

    _boardNoInternet = addBoard(this, "board_no_internet.png", kDepthBoards);
    _menuNoInternet = addClose(_boardNoInternet, 0.17f, &ScreenChooseLevel::selectItemBoardNoInternet);
}

// One board shows at a time: this one takes the place of any that is open.
void ScreenChooseLevel::openBoard(Sprite* board) {
    // Boards may therefore follow one another without dismissBoard() in between, as when a
    // purchase leads from the life board to the one that confirms it.
    if (_openBoard) _openBoard->setVisible(false);
    _openBoard = board;
    disableButton();
    popUp(board, _boardPopIn);
    _dim->setVisible(true);
    // The count starts afresh, so a new board first wobbles on its fourth tick, not as soon as it
    // appears.
    _jellyTick = 0;
}

// Needs an open board, since _openBoard is followed without a test.
void ScreenChooseLevel::dismissBoard() {
    playClick();
    enableButton();
    std::exchange(_openBoard, nullptr)->setVisible(false);
    _dim->setVisible(false);
    // Comes last, so that playLevel() starts with _openBoard null and the shade hidden.
    if (_arrivalWaiting) playLevel();
}

void ScreenChooseLevel::wobbleOpenBoard() {
    // Ticks count only while a board is open: the first three return here, and the fourth resets
    // the count and wobbles.
    if (!_openBoard || ++_jellyTick < kSecondsPerWobble) return;
    _jellyTick = 0;
    for (Menu* menu :
         {_menuBuyLife, _menuBuyGold, _menuPurchaseDone, _menuLifeFull, _menuMission, _menuReward, _menuNoInternet}) {
        // Each menu is a child of its board, so the parent picks out the one to move.
        if (menu->parent() == _openBoard) wobble(menu, _buttonJelly);
    }
}

// The menus on the boards are not among these, so they still answer while everything behind them
// is locked.
void ScreenChooseLevel::lockButtons(bool locked) {
    _buttonsLocked = locked;
    for (Menu* menu : {_menuTop, _menuLevel, _menuEndless}) menu->setEnabled(!locked);
    for (Button* button : {_buttonFreeCoin, _buttonHighscore}) button->setEnabled(!locked);
    _scrollView->setTouchEnabled(!locked);
}

void ScreenChooseLevel::showBoardBuyGold() { openBoard(_boardBuyGold); }

// Gold comes from videos, so offline there is only an apology. True when the gold board opened.
bool ScreenChooseLevel::offerGold() {
    const bool online = CallJavaFromCHelper::checkInternet();
    if (online) {
        showBoardBuyGold();
    } else {
        openBoard(_boardNoInternet);
    }
    // selectItemBoardTop() uses the answer to log only a board that did open; the life board
    // ignores it.
    return online;
}

void ScreenChooseLevel::selectItemBoardBuyLife(Button* sender) {
    if (sender->tag() != kTagBuy) return dismissBoard();
    playBoardSound();
    // Full lives are ruled out before the price is looked at, so nobody pays for a life that
    // addLives() would cap away, or is sent for gold without need.
    if (_lives == kMaxLives) {
        openBoard(_boardLifeFull);
    } else if (_gold < kLifePrice) {
        offerGold();
    } else {
        {
            // One Change spans both the payment and the life, and the inner block ends it before
            // showGold() reads the gold back. The price cannot take the gold below zero, as the
            // branch above has caught any smaller sum.
            const MyDataUser::Change change;
            MyDataUser::getInstance()->setGold(_gold - kLifePrice);
            addLives(1);
        }
        showGold();
        openBoard(_boardPurchaseDone);
    }
}
