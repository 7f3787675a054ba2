// What all boards share: how they open over play or over each other, and how they close.

#include "Classes/Gameplay/Flow/Layout.h"

using namespace engine;

namespace {

// Creates the boards in their drawing order and holds the steps they share. stopPlay and
// returnToPlay switch the state, the dim and the HUD together, while popIn brings a board in.
// setCovered handles a second dim for a board that opens over another. closeAllBoards puts boards,
// menus, intro and counter back to rest before a result or the map.
Sprite* addDim(Node* scene) {
    const Size window = scene->size();
    return put(scene, Sprite::fromFile("bg_smallblack_1.png"),
               {.at = window.centre(), .scale = std::floor(window.height), .z = kLayerBoards, .visible = false});
}

}  // namespace

// A board that opens over another comes later here, so that it draws on top.
void ScreenGameplay::createBoards() {
    // Comes first in its layer, so it darkens the field but lies beneath every board.
    overlayBoard = addDim(this);
    armatureTaskboard = addAnnouncement("Taskboard", {0.5f, 0.6f}, 1, kLayerBoards);
    armatureTaskboard->setTag(kTagTaskboard);
    createTutorials();
    armatureMultiplierEffect = addAnnouncement("ds", kMiddle, 0.7f, kLayerBackdrop);
    armatureMultiplierText = addAnnouncement("ds", kMiddle, 0.7f, kLayerBoards);
    armatureMultiplierText->setTag(kTagMultiplierText);

    createBoardPause();
    createBoardGameOver();
    createBoardGameWin();
    createBoardOutOfBubble();
    createBoardQuitLevel();
    createBoardBuyBall();
    // The second dim sits in the middle of the order: boards created above can be covered by it,
    // while the gold, life and no-internet boards and the gold counter draw on top of it.
    overlayCoveredBoard = addDim(this);
    createBoardBuyGold();
    createBoardsBuyLife();
    createBoardNoInternet();
    createGoldCounter();
}

Armature* ScreenGameplay::addAnnouncement(const std::string& name, Vec2 fraction, float scale, int z) {
    Armature* armature =
        putAnimation(this, name, {.at = winSize.at(fraction.x, fraction.y), .scale = scale, .z = z, .visible = false});
    armature->setListener(std::bind_front(&ScreenGameplay::animationEvent, this));
    return armature;
}

void ScreenGameplay::stopPlay(GAMEPLAY_STATE state) {
    gameState = state;
    overlayBoard->setVisible(true);
    menuHud->setEnabled(false);
}

// Pops and flights go on behind a board, and may have started the finish or the swap tutorial meanwhile.
void ScreenGameplay::returnToPlay(Node* board) {
    board->setVisible(false);
    overlayBoard->setVisible(false);
    // An active swap tutorial keeps the state at kState_Board. A finished level does return to
    // kState_Playing, but its HUD stays disabled.
    gameState = variableUtility.swapTutorialActive ? kState_Board : kState_Playing;
    menuHud->setEnabled(gameState == kState_Playing && !variableUtility.levelFinished);
}

void ScreenGameplay::popIn(Sprite* board, Action* entrance) {
    board->setVisible(true);
    // Ends an entrance still under way, so that two never scale the same board.
    board->stopAllActions();
    board->run(entrance ? entrance : boardPopIn->clone());
    variableUtility.jellyTick = 0;
}

void ScreenGameplay::setCovered(Menu* menu, bool covered) {
    menu->setEnabled(!covered);
    // All menus share this one dim, so uncovering any of them hides it.
    overlayCoveredBoard->setVisible(covered);
}

// Neither gameState nor overlayBoard is touched here: openResult calls stopPlay afterwards, and
// leaveForMap hides the dim itself.
void ScreenGameplay::closeAllBoards() {
    const std::pair<Sprite*, Menu*> boards[] = {
        {boardPause, menuPause},           {boardGameOver, menuGameOver},
        {boardGameWin, menuGameWin},       {boardQuitLevel, menuQuitLevel},
        {boardBuyBall, menuBuyBall},       {boardBuyGold, menuBuyGold},
        {boardBuyLife, menuBuyLife},       {boardBuySuccessful, menuBuySuccessful},
        {boardNoInternet, menuNoInternet}, {boardOutOfBubble, menuOutOfBubble},
    };
    for (const auto& [board, menu] : boards) {
        board->setVisible(false);
        board->stopAllActions();
        // Every menu ends up enabled, even on a hidden board. A caller that wants one locked has
        // to disable it afterwards, as gameWin does.
        setCovered(menu, false);
        // Leaving the scene cuts a wobble short.
        for (Node* button : menu->children()) {
            // Stopping the wobble leaves a button at whatever scale it had reached, so the scale
            // is set back as well.
            button->stopAllActions();
            button->setScale(1);
        }
    }
    for (Node* board : {boardGameOver, boardGameWin}) board->child(kTagCharacter)->stopAllActions();
    closeIntro();
    freezeCarriers(false);
    showGoldOnCounter();
    slideGoldCounterOut();
}
