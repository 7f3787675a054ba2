/*
 * Builds the home menu and answers its main buttons. The constructor sets up the scenery, menus
 * and boards, then the shared actions and a timer that wobbles whichever menus are visible. A
 * press on the main menu either leaves for the list of other games or has switchSubMenu open or
 * close play or settings. While the scene is entered it is the delegate of AdsMoreGame, and it
 * withdraws on exit.
 */
#include "Classes/Menus/ScreenStart.h"

#include "Classes/Core/DataAds.h"
#include "Classes/Core/NodeTags.h"
#include "Classes/Core/SharedArt.h"
#include "Classes/Core/Sounds.h"
#include "Classes/Host/Firebase.h"
#include "Classes/Menus/MenuParts.h"
#include "Classes/Menus/ScreenMoregame.h"
#include "Classes/Utility/Boards.h"

using namespace engine;

Scene* ScreenStart::scene() { return Scene::around(create()); }

ScreenStart* ScreenStart::create() { return make<ScreenStart>(); }

ScreenStart::ScreenStart() : winSize(stage().size()) {
    createScreen();
    createActions();
    schedule("updateActionButton", 4, [this](float dt) { updateActionButton(dt); });
    fetchPromotion();
}

void ScreenStart::onEnter() {
    setKeysEnabled(true);
    AdsMoreGame::getInstance()->setDelegate(this);
    DataAds::getInstance()->setCurrentScene(kNone);
    logLine("SCENEGAME::kNone");
}

void ScreenStart::onExit() {
    // The delegate is this very scene, so it must not stay registered once the scene has left.
    AdsMoreGame::getInstance()->setDelegate(nullptr);
    armatures().removeFile("Effects/MainMenu.ExportJson");
}

void ScreenStart::createScreen() {
    // Registers the art first, as the steps below draw from it.
    registerHomeArt();
    createScenery();
    createMenuMain();
    createSubMenus();
    createBoards();
}

void ScreenStart::createScenery() {
    Sprite* land = addHomeBackground(this);
    // The figures are children of the land and move with it. Their x is a share of the land's
    // width, so 0.5 on a land 800 wide is 400, while y is given in units.
    const auto addFigure = [land](const char* movement, float across, float y) {
        Armature* figure = land->addChild(makePlaying("MainMenu", movement), 1);
        figure->setPosition({across * land->size().width, y});
        return figure;
    };
    armatureTitle = addFigure("title", 0.5f, 0.83f * winSize.height);
    armatureWaterfall = addFigure("waterfall", 0.5f, 512);
    armatureCharacter = addFigure("character", 0.248f, 263);
}

void ScreenStart::createMenuMain() {
    const auto select = [this](Button* sender) { selectButtonOnMenuMain(sender); };
    menuMain = addMenu(this,
                       {{{"btn_start"}, kTagMenuStart, {0.5f, 0.52f}, select},
                        {{"btn_setting"}, kTagMenuSetting, {1, 0}, select},
                        {{"btn_moregame"}, kTagMenuMoreGame, {0, 0}, select}},
                       kDepthMenus);
    // A button placed in a corner of the window needs its anchor in the same corner, or part of it
    // would lie outside.
    menuMain->child(kTagMenuSetting)->setAnchor({1, 0});
    menuMain->child(kTagMenuMoreGame)->setAnchor({0, 0});
}

void ScreenStart::createActions() {
    actionButtonJelly = makeButtonJelly();
    actionShowBoard = makeBoardPopIn();
}

void ScreenStart::updateActionButton(float) {
    for (Menu* menu : {menuMain, menuSetting, menuPlayMode}) {
        // Hidden menus are passed over, so a sub-menu takes part only while it is shown.
        if (menu->isVisible()) wobble(menu, actionButtonJelly);
    }
}

void ScreenStart::selectButtonOnMenuMain(Button* sender) {
    playClick();
    // Leaving for the other games works even while a sub-menu is moving. The other two buttons are
    // ignored until isMenuReady is true again.
    if (sender->tag() == kTagMenuMoreGame) {
        Firebase::logCustomEvent("MoreGame");
        stage().replace(ScreenMoregame::scene(), kSceneFade);
    } else if (isMenuReady) {
        // True stands for play and false for settings, the only other button left at this point.
        switchSubMenu(sender->tag() == kTagMenuStart);
    }
}

// What is on screen keeps its textures through the fade.
void ScreenStart::removeDataTexture() {
    for (const char* sheet : {"sprite_sheet_start_menu", "sprite_sheet_board_start_menu", "sprite_sheet_pakrit"}) {
        dropSheet(sheet);
    }
}
