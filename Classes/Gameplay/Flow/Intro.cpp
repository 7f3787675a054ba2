// The end of the mission banner, and the tutorials of the first levels.

#include <map>

#include "Classes/Core/Sounds.h"
#include "Classes/Effects/ManagerEffectsGlobal.h"
#include "Classes/Gameplay/Flow/Layout.h"

using namespace engine;

namespace {

// Decides what follows the mission banner and runs the tutorials. actMissionDone shows the large
// tutorial at level 1, a mission picture at the levels in the table, and goes straight to play at
// the others. Both tutorials lead back through returnToPlay, the first one with a moving hand that
// demonstrates aiming. closeIntro ends whichever of these is still showing when the boards are
// closed.
constexpr float kHandSwing = 45;

// By level, as each introduces a mission or a tool.
const std::map<int, const char*> kTutorialPictures{
    {2, "board_tutorial_mission_clearontop.png"}, {4, "board_tutorial_mission_rescuethebabydragon.png"},
    {6, "board_tutorial_mission_dragon.png"},     {7, "board_tutorial_hammer.png"},
    {8, "board_tutorial_ball_star.png"},          {9, "board_tutorial_mission_timeattack.png"},
    {10, "board_tutorial_ball_fire.png"},         {11, "board_tutorial_ball_changecolor.png"},
    {12, "board_tutorial_ball_thunder.png"},
};

// Starting from 45 degrees, the hand swings to -45 and back in one second. It ends where it began,
// so a second sweep follows without a jump.
Action* handSweep() { return act::sequence({act::rotateTo(0.5f, -kHandSwing), act::rotateTo(0.5f, kHandSwing)}); }

}  // namespace

void ScreenGameplay::createTutorials() {
    tutorialLine = addBoard(this, "tutorial_line.png", kLayerBoards);
    tutorialHand = addBoard(this, "tutorial_hand.png", kLayerBoards);
    // The hand turns about its anchor, so this makes it swing from its bottom edge.
    tutorialHand->setAnchor(kBottomMiddle);
    tutorialHand->setPosition(winSize.centre() - tutorialHand->size().at(0, 0.9f));

    boardTutorial = addBoard(this, "board_tutorial.png", kLayerBoards);
    // The smaller ratio wins, so the board is never wider than the window: ratios of 1 for the
    // height and 0.8 for the width give a scale of 0.8.
    boardTutorial->setScale(std::min(winSize.height / kDesignHeight, winSize.width / boardTutorial->size().width));

    // The first picture of the table stands in until actMissionDone sets the one for the level.
    // The close button is placed by this picture's size and does not move with later ones.
    boardTutorialMission = addBoard(this, kTutorialPictures.begin()->second, kLayerBoards);
    menuTutorial = boardTutorialMission->addChild(make<Menu>());
    put(menuTutorial, makeButton({"btn_close"}, kTagClose, handledBy(this, &ScreenGameplay::selectItemBoardTutorial)),
        {.at = boardTutorialMission->size().at(1, 1) - Vec2{5, 5}, .scale = 0.5f});
}

void ScreenGameplay::actMissionDone(Node* banner) {
    banner->setVisible(false);
    if (level == 1) {
        boardTutorial->setVisible(true);
        overlayBoard->setVisible(false);
    } else if (kTutorialPictures.contains(level)) {
        stopPlay(kState_Board);
        boardTutorialMission->setFrame(kTutorialPictures.at(level));
        popIn(boardTutorialMission);
    } else {
        returnToPlay(banner);
    }
}

void ScreenGameplay::selectItemBoardTutorial(Node*) {
    playClick();
    returnToPlay(boardTutorialMission);
}

void ScreenGameplay::demonstrateAiming() {
    // Play resumes before the hand moves, so the demonstration runs over a live field. It lasts 3
    // seconds: a sweep, a pause and a sweep of one second each.
    returnToPlay(boardTutorial);
    tutorialLine->setVisible(true);
    tutorialHand->setVisible(true);
    tutorialHand->setRotation(kHandSwing);
    tutorialHand->run(act::sequence(
        {handSweep(), act::delay(1), handSweep(), act::call([this] { actionTutorialHandRotateDone(); })}));
}

void ScreenGameplay::actionTutorialHandRotateDone() {
    tutorialLine->setVisible(false);
    tutorialHand->setVisible(false);
}

void ScreenGameplay::closeIntro() {
    // A banner that played on would start the level at its end.
    armatureTaskboard->stopMovement();
    for (Node* shown : std::initializer_list<Node*>{armatureTaskboard, boardTutorial, boardTutorialMission}) {
        shown->setVisible(false);
    }
    tutorialHand->stopAllActions();
    // The stopped sequence no longer reaches its closing call, so the line and the hand are hidden
    // directly.
    actionTutorialHandRotateDone();
    // While this flag is set, returnToPlay keeps the state at kState_Board and the HUD disabled,
    // so it must not carry over into the next level.
    variableUtility.swapTutorialActive = false;
    ManagerEffectsGlobal::getInstance()->playEffectTutorialSwapBallDone();
}
