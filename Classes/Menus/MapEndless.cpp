// The choice of an endless run's background.

#include <utility>

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/Sounds.h"
#include "Classes/Gameplay/ScreenGameplay.h"
#include "Classes/Host/Firebase.h"
#include "Classes/Menus/MenuParts.h"
#include "Classes/Menus/ScreenChooseLevel.h"
#include "Classes/Utility/Boards.h"

using namespace engine;

namespace {
constexpr int kBackgroundCount = 5;
}  // namespace

void ScreenChooseLevel::createBackgroundEndless() {
    _bgEndless = addAt(this, make<Sprite>("bg_level_endless.png"), {0.5f, 0.5f}, kDepthMap);
    // The sprite itself is unseen and only carries the shades, the picture and the buttons, so a
    // single setVisible() governs them all.
    _bgEndless->setOpacity(0);
    _bgEndless->setVisible(!_isWorld);
    // Or a tap between the buttons would open a level that the player cannot see.
    _scrollView->setEnabled(_isWorld);

    addShade(_bgEndless);
    Sprite* picture = addAt(_bgEndless, make<Sprite>("bg_level_endless.png"), {0.5f, 0.5f});
    picture->setScale(1, _winSize.height / kPageHeight);
    addShade(picture);

    _menuEndless = _bgEndless->addChild(make<Menu>());
    for (int i = 0; i < kBackgroundCount; ++i) {
        // The index is both the number of the button's picture and its tag, which
        // selectBGEndless() hands on to the game.
        Button* button = makeButton({format("btn_map%i", i)}, i, [this](Button* sender) { selectBGEndless(sender); });
        // The column runs down from 0.85 of the height in steps of 1.05 buttons: with buttons 100
        // high, the fifth lies 420 below the first.
        button->setPosition(_bgEndless->size().at(0.5f, 0.85f) - Vec2{0, i * 1.05f * button->size().height});
        _menuEndless->addChild(button);
    }
}

void ScreenChooseLevel::selectBGEndless(Button* sender) {
    playClick();
    // Tested before _startingGame is set, or a tap refused for want of lives would block the later
    // ones.
    if (_lives < 1) return openBoard(_boardBuyLife);
    if (std::exchange(_startingGame, true)) return;
    Firebase::logCustomEvent("PlayGame_Endless");
    leaveFor([&] { return ScreenGameplay::scene(0, MyDataUser::getInstance()->getLevelCompleted(), sender->tag()); });
}
