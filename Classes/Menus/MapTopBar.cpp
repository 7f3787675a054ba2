// The bar with lives, gold and the way home, and the map's two timers.

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/NodeTags.h"
#include "Classes/Core/Sounds.h"
#include "Classes/Host/Firebase.h"
#include "Classes/Menus/MenuParts.h"
#include "Classes/Menus/ScreenChooseLevel.h"
#include "Classes/Utility/Boards.h"

using namespace engine;

namespace {

constexpr float kBarMiddle = 0.55f;
constexpr float kSecondsBetweenFlights = 8;

Label* addBarText(Node* panel, float across) { return addAt(panel, makeLettering("", 32), {across, 0.5f}); }

}  // namespace

// Must run before the lives or the gold are shown, because showLives() and showGold() write
// straight to the labels made here.
void ScreenChooseLevel::createTopBar() {
    _topBoard = addToTop(this, make<Sprite>("map_board_top.png"), kDepthBar);

    Sprite* lifePanel = addAt(_topBoard, make<Sprite>("map_board_life.png"), {0.23f, kBarMiddle});
    _labelLife = addBarText(lifePanel, 0.33f);
    _labelTime = addBarText(lifePanel, 0.75f);
    // Held by its right edge, so the text ends at the same spot whether it reads "Full" or a time.
    _labelTime->setAnchor({1, 0.5f});

    Sprite* goldPanel = addAt(_topBoard, make<Sprite>("map_board_gold.png"), {0.62f, kBarMiddle});
    _iconGold = addAt(goldPanel, make<Sprite>("map_icon_gold.png"), {0.15f, 0.5f});
    _labelGold = addBarText(goldPanel, 0.5f);

    const auto select = [this](Button* sender) { selectItemBoardTop(sender); };
    _menuTop = addMenu(_topBoard,
                       {{{"map_btn_buy"}, kTagLifePlus, {0.38f, kBarMiddle}, select},
                        {{"map_btn_buy"}, kTagGoldPlus, {0.74f, kBarMiddle}, select},
                        {{"map_btn_home"}, kTagHome, {0.90f, kBarMiddle}, select}},
                       1);
    // The plus buttons are small for a finger, so a larger, unseen one lies behind each.
    Frame* unseen = Frame::fromFile("button_plus_transaprent.png");
    for (int tag : {kTagLifePlus, kTagGoldPlus}) {
        auto* hitArea = make<Button>(unseen, unseen);
        // The visible button is looked up before the hit area takes the same tag, while child()
        // can still find only the one. With the tag shared, select treats both alike, and the
        // depth of -1 keeps the larger one behind.
        hitArea->setPosition(_menuTop->child(tag)->position());
        hitArea->setHandler(select);
        _menuTop->addChild(hitArea, -1, tag);
    }
}

void ScreenChooseLevel::selectItemBoardTop(Button* sender) {
    if (sender->tag() == kTagHome) {
        playClick();
        return goHome();
    }
    playBoardSound();
    if (sender->tag() == kTagLifePlus) {
        openBoard(_boardBuyLife);
        Firebase::logCustomEvent(_isWorld ? "FreeGold_World" : "FreeGold_Endless");
    } else if (offerGold()) {
        Firebase::logCustomEvent(_isWorld ? "BuyGold_World" : "BuyGold_Endless");
    }
}

// _gold is a copy of the record, and the price of a life is checked against it. Call this after
// every change of the gold, or both the label and that check go stale.
void ScreenChooseLevel::showGold() {
    _gold = MyDataUser::getInstance()->getGold();
    _labelGold->setText(std::to_string(_gold));
}

void ScreenChooseLevel::updateTime(float dt) {
    // The tick is counted before the clocks are compared. The other way round, the count would lag
    // by this very second and use up part of the slack that catchUpWithClock() allows.
    countSecond();
    catchUpWithClock();
    _birdTimer += dt;
    // Eight seconds between flights of two, so the birds are long out of sight when relaunchBird()
    // moves them back to the left.
    if (_birdTimer >= kSecondsBetweenFlights) {
        _birdTimer = 0;
        flyBirds();
    }
    wobbleOpenBoard();
}

void ScreenChooseLevel::updateButton(float) {
    // Each button runs a copy of its own, since _buttonJelly also serves the menus of the boards.
    for (Button* button : {_buttonFreeCoin, _buttonHighscore}) button->run(_buttonJelly->clone());
}
