/*
 * Builds what the pages behind the home menu have in common, and gives a derived page a place to
 * hang its scrolling content between veil and scenery. Back button and back key meet in the same
 * fade to a new home scene; only the button clicks.
 */
#include "Classes/Menus/HomePage.h"

#include "Classes/Core/NodeTags.h"
#include "Classes/Core/Sounds.h"
#include "Classes/Menus/MenuParts.h"
#include "Classes/Menus/ScreenStart.h"
#include "Classes/Utility/Boards.h"

using namespace engine;

namespace {

constexpr Color kVeil{0, 0, 0, 100};
constexpr float kViewTop = 0.81f, kHedgeTop = 0.11f;  // of the window

void goHome() { stage().replace(ScreenStart::scene(), kSceneFade); }

}  // namespace

HomePage::HomePage(const std::string& titleFrame) : winSize(stage().size()) {
    addHomeBackground(this);
    addChild(make<ColorLayer>(kVeil, winSize), kDepthBackground);
    addAt(this, make<Sprite>(titleFrame), {0.5f, 0.9f}, kDepthControls);
    menuBack =
        addMenu(this, {{{"btn_back"}, kTagBack, {0.5f, 0.06f}, [this](Button* sender) { selectButton(sender); }}},
                kDepthControls);
    setKeysEnabled(true);
}

void HomePage::addFramed(ScrollView* view) {
    // Held by the middle of its top edge, the view hangs down from kViewTop: in a window 1000 high
    // it starts at 810.
    view->setAnchor({0.5f, 1});
    addAt(this, view, {0.5f, kViewTop}, kDepthContent);
    // The leaves keep to the edges that they hide, whatever the height of the window.
    addAt(this, make<Sprite>("bg_start_top.png"), {0.5f, kViewTop}, kDepthFrame)->setAnchor({0.5f, 0});
    addAt(this, make<Sprite>("bg_start_bottom.png"), {0.5f, kHedgeTop}, kDepthFrame)->setAnchor({0.5f, 1});
}

void HomePage::selectButton(Button*) {
    playClick();
    goHome();
}

void HomePage::onKeyReleased(int code) {
    // Other keys are ignored.
    if (code == kKeyBack) goHome();
}
