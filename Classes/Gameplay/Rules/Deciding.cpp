// Whether a level is won, lost or goes on. No board opens before everything on the field has come to rest.

#include "Classes/Effects/ManagerEffects.h"
#include "Classes/Effects/ManagerEffectsGlobal.h"
#include "Classes/Gameplay/Rules/Field.h"
#include "Classes/Objects/Plume.h"

using namespace engine;

void ScreenGameplay::checkMission() {
    if (variableUtility.levelFinished) return;
    if (typeMission == kMission_ClearOnTop) {
        showPlumes(true);
        // beginFinish stands last, so it is asked only when enough plumes show. If it refuses, the
        // method goes on to the checks below.
        if (Plume::_numberPlumeShow >= kPlumesToWin && beginFinish()) return implementClearOnTop();
    }
    const bool playsForScore = typeMission == kMission_RequiredScore;
    // With no balls left the score may still rise from balls that are falling, so the verdict is
    // put off until allBallFallDone finds the field at rest.
    if (playsForScore && numberRemainBall < 1) return run(actionWaitFallDone);
    if ((playsForScore || typeMission == kMission_Timer) && isRowEmpty(0) && beginFinish()) {
        // A timed level gives nothing for balls left over, so the count is emptied before the gun
        // fires off what remains.
        if (typeMission == kMission_Timer) setRemainBall(0);
        return rotateGunAndShootRemainBall();
    }
    checkGameOver();
}

void ScreenGameplay::checkGameOver() {
    // Running out of balls ends neither an endless run nor a timed level, so those two never go
    // further here.
    if (numberRemainBall > 0 || variableUtility.levelFinished || isEndless() || typeMission == kMission_Timer) return;
    if (!requiredScoreReached) return run(actionWaitGameOver);
    if (beginFinish()) run(actionWaitGameWin);
}

bool ScreenGameplay::isBursting() const {
    return Ball::_numberSameBall > 0 || ManagerEffects::getInstance()->isBlastPending() ||
           isRunning(actionCheckFallingBalls);
}

bool ScreenGameplay::isShooterAtRest() const { return !readyBall->isFlying() && !variableUtility.shooterBusy; }

// Every kind of movement that can still change the result must be listed here, as both the polls
// and the mission's clock rely on it before they end a level.
bool ScreenGameplay::isAtRest() const {
    return isShooterAtRest() && !isBursting() && !firstFallingBall() && dragonPartsFlying == 0 &&
           ManagerEffectsGlobal::_numberBabyDragonRunning == 0;
}

void ScreenGameplay::stopPolls() {
    // All three are stopped together, since different checks may have started different ones, and
    // a poll left running could open a second board.
    for (Action* poll : {actionWaitGameOver.get(), actionWaitGameWin.get(), actionWaitFallDone.get()}) stop(poll);
}

bool ScreenGameplay::endPollIfAtRest() {
    if (const Ball* falling = firstFallingBall()) {
        logLine("posX = %f, posY = %f", falling->position().x, falling->position().y);
    }
    // Returning false leaves the polls running, so they ask again later. That holds for an open
    // board too: the verdict waits until play goes on.
    if (gameState != kState_Playing || !isAtRest()) return false;
    stopPolls();
    return true;
}

void ScreenGameplay::allBallFallDoneGameOver() {
    if (!endPollIfAtRest()) return;
    // The last balls to fall in may have earned the star that was lacking.
    if (requiredScoreReached || (variableUtility.levelFinished && starsEarned() > 0)) return showAdsBeforeGameWin();
    // More balls would not help when time was what ran out, so a timed level goes straight to its
    // end.
    typeMission == kMission_Timer ? showAdsBeforeGameOver() : outOfBubble();
}

void ScreenGameplay::allBallFallDoneGameWin() {
    if (endPollIfAtRest()) showAdsBeforeGameWin();
}

void ScreenGameplay::allBallFallDone() {
    // The stars are counted only after the field has come to rest, so points from the last falling
    // balls are included.
    if (endPollIfAtRest()) starsEarned() > 0 ? showAdsBeforeGameWin() : outOfBubble();
}
