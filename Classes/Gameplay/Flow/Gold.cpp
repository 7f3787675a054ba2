// The gold counter, paying, and the boards that open when the gold does not reach.

#include <algorithm>

#include "Classes/Core/DataAds.h"
#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/Sounds.h"
#include "Classes/Gameplay/Flow/Layout.h"
#include "Classes/Host/CallJavaFromCHelper.h"

using namespace engine;

namespace {

// The values of noInternetFrom.
constexpr int kNoInternetFromShop = 0, kNoInternetFromBuyLife = 1, kNoInternetFromOutOfBubble = 3;
// In the order of TYPEBOARDBUYGOLD.
constexpr std::array kNoInternetFrom{kNoInternetFromShop, kNoInternetFromBuyLife, kNoInternetFromOutOfBubble};

// Shows the purse in a counter that slides in at the top right, and leads the player from a price
// that is too high to the gold shop and back. canAfford and spendGold both reread the record
// before using it. offerGold opens the shop when there is internet and a notice otherwise, and
// either way the seller is remembered. Closing either board goes through returnToSeller, which
// brings back the board that asked.
Action* counterWobble() {
    return act::sequence({act::scaleTo(0.3f, 1.2f, 0.9f), act::scaleTo(0.3f, 0.9f, 1.1f), act::scaleTo(0.3f, 1)});
}

}  // namespace

void ScreenGameplay::createGoldCounter() {
    // The anchor is the picture's top left corner and it sits on the window's top right corner, so
    // the counter starts just outside the right edge.
    goldCounterBoard =
        putPicture(this, "board_gold.png", {.at = winSize.at(1, 1), .anchor = Vec2{0, 1}, .z = kLayerBoards});
    addAt(goldCounterBoard, makeLettering("0", 34), kMiddle)->setTag(kTagGoldLabel);
}

void ScreenGameplay::showGoldOnCounter() {
    readPurse();
    goldCounterBoard->child<Label>(kTagGoldLabel)->setText(format("%i", gold));
}

void ScreenGameplay::slideGoldCounterIn(float seconds) {
    showGoldOnCounter();
    const Vec2 outside = winSize.at(1, 1);
    // A slide that is still running is dropped and the counter put back outside, so that each
    // entrance covers the full distance.
    goldCounterBoard->stopAllActions();
    goldCounterBoard->setPosition(outside);
    goldCounterBoard->run(
        act::sequence({act::moveTo(seconds, outside - goldCounterBoard->size().at(1, 0)), counterWobble()}));
}

void ScreenGameplay::slideGoldCounterOut() {
    goldCounterBoard->stopAllActions();
    goldCounterBoard->run(act::sequence({counterWobble(), act::moveTo(0.3f, winSize.at(1, 1))}));
}

// A reward or a life can reach the record unannounced, while the map is still fading out.
void ScreenGameplay::readPurse() {
    gold = MyDataUser::getInstance()->getGold();
    life = MyDataUser::getInstance()->getLife();
}

bool ScreenGameplay::canAfford(int price) {
    readPurse();
    // Gold equal to the price is enough, which leaves a purse of 0.
    return gold >= price;
}

// The price is not checked here, so canAfford has to come first or the balance would go below
// zero.
void ScreenGameplay::spendGold(int price) {
    readPurse();
    gold -= price;
    MyDataUser::getInstance()->setGold(gold);
}

void ScreenGameplay::createBoardBuyGold() {
    boardBuyGold = addBoard(this, "board_buy_gold.png", kLayerBoards, {0.5f, 0.52f});
    addGoldList(boardBuyGold, std::bind_front(&ScreenGameplay::selectedItemEvent, this));
    menuBuyGold =
        addMenu(boardBuyGold,
                {{{"btn_close"}, kTagClose, {0.5f, 0.08f}, handledBy(this, &ScreenGameplay::selectItemBoardBuyGold)}});
}

void ScreenGameplay::createBoardNoInternet() {
    boardNoInternet = addBoard(this, "board_no_internet.png", kLayerBoards);
    menuNoInternet = addMenu(
        boardNoInternet,
        {{{"btn_close"}, kTagClose, {0.5f, 0.17f}, handledBy(this, &ScreenGameplay::selectItemBoardNoInternet)}});
}

void ScreenGameplay::offerGold(TYPEBOARDBUYGOLD seller) {
    if (CallJavaFromCHelper::checkInternet()) return showBoardBuyGold(seller);
    // The seller serves as an index into the table, and at() throws for a value beyond it. The
    // third seller, out of bubble, is stored as 3, not 2.
    noInternetFrom = kNoInternetFrom.at(seller);
    popIn(boardNoInternet);
}

void ScreenGameplay::showBoardBuyGold(TYPEBOARDBUYGOLD from) {
    buyGoldFrom = from;
    // A video that became ready while the scene was fading in was announced to the map.
    if (DataAds::getInstance()->getVideoAvailable()) onAdsLoaded(nullptr);
    popIn(boardBuyGold);
}

void ScreenGameplay::selectItemBoardBuyGold(Node*) { returnToSeller(boardBuyGold, buyGoldFrom); }

void ScreenGameplay::selectItemBoardNoInternet(Node*) {
    // Turns the stored value back into a seller by its position in the table: 3 is found at index
    // 2, which is out of bubble. The table's values must therefore stay distinct.
    const auto seller = std::ranges::find(kNoInternetFrom, noInternetFrom) - kNoInternetFrom.begin();
    returnToSeller(boardNoInternet, static_cast<TYPEBOARDBUYGOLD>(seller));
}

void ScreenGameplay::returnToSeller(Node* board, TYPEBOARDBUYGOLD seller) {
    playClick();
    board->setVisible(false);
    // The out-of-bubble board stayed visible under the dim, so it is only uncovered. The buy-life
    // board hid itself before offering gold and has to pop in again.
    if (seller == kBuyGoldFrom_OutOfBubble) {
        setCovered(menuOutOfBubble, false);
    } else {
        popIn(seller == kBuyGoldFrom_BuyBall ? boardBuyBall : boardBuyLife);
    }
}
