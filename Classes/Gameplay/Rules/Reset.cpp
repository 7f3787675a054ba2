// The start of an attempt. The scene is kept from level to level, so whatever play changes is put back here.

#include "Classes/Effects/ManagerEffects.h"
#include "Classes/Effects/ManagerEffectsGlobal.h"
#include "Classes/Gameplay/Rules/Field.h"
#include "Classes/Objects/BabyDragonCarrayBall.h"
#include "Classes/Objects/Bat.h"
#include "Classes/Objects/Hammer.h"
#include "Classes/Objects/Hole.h"
#include "Classes/Objects/MainCharacter.h"
#include "Classes/Objects/Plume.h"
#include "Classes/Objects/PowerShoot.h"
#include "Classes/Objects/ScoreOnHole.h"
#include "Classes/Objects/Tool.h"

using namespace engine;

namespace {

// More than anyone can fire: these two modes do not count shots.
constexpr int kEndlessShots = 1'000'000, kTimerShots = 1000;

// Hiding alone would leave the node's actions in place, and they could still change it during the
// next attempt.
void stopAndHide(Node* node) {
    node->stopAllActions();
    node->setVisible(false);
}

}  // namespace

// Uses the values that readLevelFile stored, so the file must have been read. The row window and
// the play variables are put back before clearLayer, which builds the board.
void ScreenGameplay::resetLevel() {
    // The seed has a resolution of one second, so two attempts begun within the same second get
    // the same random sequence.
    srand48(wallClock().seconds());
    playMissionMusic();
    closeAllBoards();
    stopPlay(kState_Intro);
    resetScore();
    resetTools();

    armatureLineDead->setVisible(isEndless());
    isEndless() ? armatureLineDead->play(kLineCalm) : armatureLineDead->stopMovement();
    const bool countsShots = !isEndless() && typeMission != kMission_Timer;
    armatureRemainBall->setVisible(countsShots);
    // A mission with numberballshoot of 30 starts with 30 shots, a timer mission with 1000 and an
    // endless run with 1,000,000. In the last two the counter is hidden.
    setRemainBall(countsShots ? numberBallShoot : isEndless() ? kEndlessShots : kTimerShots);

    // Play works on this pair, while the level's pair keeps what the file said, so a new attempt
    // needs no second reading.
    posAppearStart = levelPosAppearStart;
    posAppearEnd = levelPosAppearEnd;
    variableUtility.reset();
    variableUtilityEndless.reset();
    explosionSameBalls = false;
    clearLayer();
}

void ScreenGameplay::resetScore() {
    turnOffDoubleFourEightTimeScore();
    // Ending the multiplier doesn't touch these two banners, so they are stopped and hidden
    // separately.
    for (Armature* banner : {armatureMultiplierEffect, armatureMultiplierText}) {
        banner->stopMovement();
        banner->setVisible(false);
    }
    scoreOnHole->reset();
    score = numberHit = 0;
    labelScore->setText("0");
    scoreBar->setVisible(!isEndless());
    scoreBarProgress->setPercentage(0);
    // The visible fills are the record of earned stars that starsEarned counts, so hiding them
    // takes the stars away.
    for (int star = 0; star < kStars; ++star) starFill(star)->setVisible(false);
    multiplierTimeBar->setVisible(isEndless());
    multiplierFill()->setPercentage(0);
}

void ScreenGameplay::resetTools() {
    for (Tool* tool : arrayTool) {
        tool->setNumber(isEndless() ? 0 : toolInfo(tool->getType()).storedCount());
        tool->disChoose();
        // Reads the number set just above, so the order matters. The button appears in missions
        // for a tool with none in stock; in an endless run all tools start at 0 without a button.
        buyButtonOf(tool->getType())->setVisible(!isEndless() && tool->getNumber() == 0);
    }
    toolChosen = 0;
    typeBallSaved = typeBallRestore = kBall_None;
}

// Old actions, the bonus timer and effects go first, so they can't act on the new board. The board
// has to be built before showMission, because showPlumes looks for empty cells in the top row.
void ScreenGameplay::clearLayer() {
    Ball::resetBursts();
    stopAllActions();
    unschedule(kBonusShotTimer);
    ManagerEffects::getInstance()->clear();
    ManagerEffectsGlobal::getInstance()->clear();
    buildBoard();
    showMission();
    resetShooter();
    clearFlyingThings();
}

void ScreenGameplay::showMission() {
    // Indexed by mission number. Slot 0 is the endless mode, which has no bar: its null matches
    // none of the others, so all five are hidden. The loop skips that slot so as not to call
    // through null.
    const std::array<Node*, 6> bars{nullptr,    topBarClearOnTop, topBarDragon, topBarRequiredScore, topBarRescueAnimal,
                                    topBarTimer};
    for (Node* bar : bars | std::views::drop(1)) bar->setVisible(bar == bars[typeMission]);

    for (Plume* plume : arrayPlume) plume->hide();
    if (typeMission == kMission_ClearOnTop) showPlumes(false);
    dragonPartsFlying = dragonPartsFreed = animalsRescued = 0;
    requiredScoreReached = false;
    // Comes after the plumes are set, because the number shown is read from the plumes' shared
    // counter.
    showPlumeCount(Plume::_numberPlumeShow);
    showDragonPartCount();
    showRescueCount();
    setTimeRemain(timer);
    Label* target = topBarRequiredScore->child<Label>(kTagScoreLabel);
    // earnNextStar turns this label yellow when the score is reached. The target shown is that of
    // the first star.
    target->setColor(kWhite);
    target->setText(format("%i", scoreForStar(0)));

    armatureTaskboard->setVisible(true);
    armatureTaskboard->play(kMissionBanners[typeMission]);
}

void ScreenGameplay::resetShooter() {
    // The aiming line is turned back together with the gun, so both start upright.
    for (Node* part : std::initializer_list<Node*>{gunBase, armatureGun, aimNode}) {
        part->stopAllActions();
        part->setRotation(0);
    }
    hideAim();
    stopEffectReadyBall();
    readyBall->reset();
    for (Ball* ball : std::initializer_list<Ball*>{readyBall, prepareBall}) {
        ball->initBall(randomListedColor(), false);
        ball->visible(true);
    }
    mainCharacter->normal();
    armatureChangeBall->play("ChangeBall");
    powerShootBar->reset();
}

void ScreenGameplay::clearFlyingThings() {
    bat->idle();
    babyDragonCarrayBall->idle();
    // Both rings start again at their first slot. That fits because the loops below put away all
    // falling balls and hide all dragon parts.
    poolCursor = dragonPartCursor = 0;
    for (Ball* ball : poolBallFalling) putAway(ball);
    for (Hole* hole : arrayHole) {
        hole->stopAllActions();
        hole->setPlayingEffect(false);
    }
    stopAndHide(hammer);
    for (Sprite* part : arrayDragonPartSprite) stopAndHide(part);
    spriteClearOnTop->child(kTagClearOnTopAnim)->stopAllActions();
    spriteClearOnTop->setVisible(false);
    spriteDragonFly->child(kTagDragonFlyAnim)->stopAllActions();
    spriteDragonFly->setVisible(false);
}
