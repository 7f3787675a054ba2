// The player's finger: it aims above the shooter, and swaps or takes a tool below it.

#include "Classes/Effects/ManagerEffectsGlobal.h"
#include "Classes/Gameplay/Rules/Field.h"

using namespace engine;

namespace {

// Turns one finger's touch into a swap, a tool choice, a hammer blow or a shot. onTouchBegan picks
// the action by where the finger lands, onTouchMoved shows or hides the aim, and onTouchEnded
// fires only if the aim was visible at release. Moves are taken only while takesMoves holds, and
// touchConsumed stops a hammer touch from aiming until that touch ends.
constexpr float kShotSpeed = 1100;

}  // namespace

bool ScreenGameplay::takesMoves() const {
    const bool timeIsUp = typeMission == kMission_Timer && timeRemain < 1;
    return gameState == kState_Playing && !variableUtility.levelFinished && numberRemainBall > 0 && !timeIsUp;
}

bool ScreenGameplay::isAboveShooter(Vec2 point) const { return point.y >= readyBall->position().y + _gRadiusBall; }

bool ScreenGameplay::onTouchBegan(const Touch& touch) {
    logLine("Touch ID: %i", touch.id);
    if (touch.id != 0) return false;
    const bool onSwapButton = armatureChangeBall->boundingBox().contains(touch.point);
    // This comes before the takesMoves test because it sets the state back to playing, so the
    // touch that ends the tutorial can also make the swap.
    if (variableUtility.swapTutorialActive && onSwapButton && !overlayBoard->isVisible()) endSwapTutorial();
    if (gameState == kState_Playing) actionTutorialHandRotateDone();
    if (!takesMoves()) return true;

    if (onSwapButton) {
        // With one ball left the prepare place is empty, so there is nothing to swap with.
        if (readyBall->canBeChange() && numberRemainBall > 1 && !variableUtility.shooterBusy) startSwapBall();
    } else if (!isAboveShooter(touch.point)) {
        touchTools(touch.point);
    } else if (toolChosen == kTool_Hammer) {
        strikeWithHammer(touch.point);
    } else if (!variableUtility.shooterBusy) {
        aimAt(touch.point);
    }
    return true;
}

void ScreenGameplay::onTouchMoved(const Touch& touch) {
    if (gameState != kState_Playing || variableUtility.levelFinished || variableUtility.touchConsumed) return;
    isAboveShooter(touch.point) && !variableUtility.shooterBusy ? aimAt(touch.point) : hideAim();
}

void ScreenGameplay::onTouchEnded(const Touch& touch) {
    // Must be read first, since onTouchCancelled hides the aim.
    const bool aimed = aimNode->isVisible();
    onTouchCancelled(touch);
    if (gameState == kState_Intro && boardTutorial->isVisible()) return demonstrateAiming();
    // A shot that does not rise would never end.
    if (!aimed || !takesMoves() || !isShooterAtRest() || readyBall->isEmpty() || !isAboveShooter(touch.point)) return;
    const float angle = angleTo(touch.point);
    // The angle runs clockwise from straight up, so its sine gives x and its cosine y. Rounding is
    // upward, not away from zero: 45 degrees to the left gives -777 and 778.
    shootBall(std::ceil(std::sin(angle) * kShotSpeed), std::ceil(std::cos(angle) * kShotSpeed));
}

void ScreenGameplay::onTouchCancelled(const Touch&) {
    variableUtility.touchConsumed = false;
    hideAim();
}

// Level 1 stops after its first shot until the player has tried the swap.
void ScreenGameplay::offerSwapTutorial() {
    if (level != 1 || numberRemainBall != numberBallShoot - 1 || prepareBall->isEmpty()) return;
    if (variableUtility.levelFinished || (gameState != kState_Playing && gameState != kState_Board)) return;
    variableUtility.swapTutorialActive = true;
    gameState = kState_Board;
    menuHud->setEnabled(false);
    hideAim();
    ManagerEffectsGlobal::getInstance()->playEffectTutorialSwapBall({winSize.width / 2, 512});
}

void ScreenGameplay::endSwapTutorial() {
    variableUtility.swapTutorialActive = false;
    ManagerEffectsGlobal::getInstance()->playEffectTutorialSwapBallDone();
    // An open board keeps its state and the disabled HUD; only the tutorial's own effect and flag
    // are ended.
    if (overlayBoard->isVisible()) return;
    gameState = kState_Playing;
    menuHud->setEnabled(true);
}
