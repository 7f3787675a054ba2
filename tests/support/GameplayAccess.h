/*
 * Opens the gameplay scene's state to tests: values as read-only references, objects as pointers,
 * and a few calls passed straight on. It owns nothing, so it is of use only as long as the scene
 * it was made from.
 */
#pragma once

#include "Classes/Gameplay/ScreenGameplay.h"
#include "Classes/Objects/ReadyBall.h"

// What tests and the play-testing tool may see of the gameplay scene, under the scene's own names.
struct GameplayAccess {
    explicit GameplayAccess(ScreenGameplay& layer) : scene(layer) {}

    // Must stay the first member: the initialisers below read it, and members are initialised in
    // the order of their declaration.
    ScreenGameplay& scene;

    // These are references, so they show the value of the moment, however long ago the access was
    // made.
    const GAMEPLAY_STATE& gameState = scene.gameState;
    const int &level = scene.level, &maxScore = scene.maxScore, &score = scene.score, &numberHit = scene.numberHit;
    const int &numberRemainBall = scene.numberRemainBall, &timeRemain = scene.timeRemain;
    const int &posAppearStart = scene.posAppearStart, &posAppearEnd = scene.posAppearEnd;
    const TYPE_SCORE& scoreMultiplier = scene.scoreMultiplier;
    const std::vector<TYPEBALL>& colorList = scene.colorList;
    const VariableUtility& variableUtility = scene.variableUtility;
    const VariableUtilityEndless& variableUtilityEndless = scene.variableUtilityEndless;

    // Pointers, unlike the references above, are copied once. The scene must have created these
    // objects before the access is made, and one that it replaced later would not be noticed here.
    // Only the pointer is const, so tests may change the object itself.
    ReadyBall* const readyBall = scene.readyBall;
    Ball* const prepareBall = scene.prepareBall;
    ContainMapBall* const containMapBall = scene.containMapBall;
    PowerShoot* const powerShootBar = scene.powerShootBar;
    Bat* const bat = scene.bat;
    BabyDragonCarrayBall* const babyDragonCarrayBall = scene.babyDragonCarrayBall;
    engine::Armature *const armatureChangeBall = scene.armatureChangeBall, *const armatureLineDead =
                                                                               scene.armatureLineDead;
    engine::Sprite *const aimNode = scene.aimNode, *const smallLineNode = scene.smallLineNode;
    engine::Sprite* const overlayBoard = scene.overlayBoard;
    engine::Sprite* const spriteBackground = scene.spriteBackground;
    engine::Sprite* const boardTutorial = scene.boardTutorial;
    engine::Sprite* const boardTutorialMission = scene.boardTutorialMission;
    const engine::Label* const labelRemainBall = scene.labelRemainBall;
    const std::array<Ball*, 20>& arrayGuideBall = scene.arrayGuideBall;
    const std::array<Ball*, ScreenGameplay::kFallingPoolSize>& poolBallFalling = scene.poolBallFalling;

    Ball* ballAt(PointInArray cell) const { return scene.ballAt(cell); }
    // The array starts with the hammer, so a tool's index is its distance from kTool_Hammer; at()
    // throws for a type outside the array.
    Tool* tool(TYPETOOL type) const { return scene.arrayTool.at(type - kTool_Hammer); }
    int starsEarned() const { return scene.starsEarned(); }
    int anchorRow() const { return scene.anchorRow(); }
    int firstRowInReach() const { return scene.firstRowInReach(); }
    bool takesMoves() const { return scene.takesMoves(); }
    bool isShooterAtRest() const { return scene.isShooterAtRest(); }
    // Can be false while balls still fall, which lets a test look at the field between the pops
    // and the landing.
    bool isBursting() const { return scene.isBursting(); }
    // Nothing flies, pops or falls; the map may still scroll.
    bool isAtRest() const { return scene.isAtRest(); }

    // Short cuts to a state that would take long to play.
    void increaseScore(int points) const { scene.increaseScore(points, false); }
    // Const like its neighbours although it changes the scene, because the constness of the access
    // does not reach through a reference.
    void startMultiplier() const { scene.doubleFourEightTimeScore(kScore_X2); }
    void resetLevel() const { scene.resetLevel(); }
    // As the falling check lets a ball go, but from anywhere, and with the field left as it is.
    void launchFallingBall(TYPEBALL kind, engine::Vec2 from) const {
        scene.launchFallingBall(kind, false, from, {0, 0});
    }
};
