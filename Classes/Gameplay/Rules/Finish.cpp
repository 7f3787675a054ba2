// From the fulfilled mission to the last bonus shot.

#include "Classes/Effects/ManagerEffectsGlobal.h"
#include "Classes/Gameplay/Rules/Field.h"
#include "Classes/Objects/Plume.h"
#include "Classes/Objects/PowerShoot.h"
#include "Classes/Objects/ScoreOnHole.h"

using namespace engine;

namespace {

constexpr float kGunWaitSeconds = 0.8f, kGunDegreesPerSecond = 30;
constexpr float kBonusWaitSeconds = 1.5f, kBonusShotSeconds = 0.12f;
constexpr Vec2 kMuzzle{0, 120};

void playFireworks(Size window) {
    // A roll of 0.45 plays sound 2; the third sound takes all from 0.6 up.
    const float roll = randomUnit();
    playSound(format("sound/sound_fireworks_explosion_%i.wav", roll < 0.3f ? 1 : roll < 0.6f ? 2 : 3));
    // Keeps the burst off the edges: draws of 0.5 put it at 0.5 of the world's width and 0.65 of
    // the window's height.
    const Vec2 point{_gMargin.x + _gWorldWidth * (0.1f + 0.8f * randomUnit()),
                     window.height * (0.4f + 0.5f * randomUnit())};
    ManagerEffectsGlobal::getInstance()->playEffectParticleShootRemainball(point);
}

}  // namespace

// Lets the finish begin once. The flag is set before anything is shut down, so a second call gets
// false, and callers may go on only after true.
bool ScreenGameplay::beginFinish() {
    if (variableUtility.levelFinished || hasResult()) return false;
    variableUtility.levelFinished = true;
    if (variableUtility.swapTutorialActive) endSwapTutorial();
    menuHud->setEnabled(false);
    stopPolls();
    hideAim();
    return true;
}

void ScreenGameplay::animationDragonFlyDone(Node*) {
    spriteDragonFly->setVisible(false);
    slideMapToTop();
}

void ScreenGameplay::slideMapToTop() {
    // With the first row already in the window there is nothing to slide, so the banner comes at
    // once.
    if (posAppearStart < 1) return implementClearOnTop();
    containMapBall->runActionMoveDownFinishGame(scrollBack(posAppearStart));
}

void ScreenGameplay::implementClearOnTop() {
    for (Plume* plume : arrayPlume) plume->hide();
    playSound("sound/sound_clear_thetop.wav");
    spriteClearOnTop->setVisible(true);
    spriteClearOnTop->child(kTagClearOnTopAnim)->run(actionClearOnTop);
}

void ScreenGameplay::animationClearOnTopDone() {
    spriteClearOnTop->setVisible(false);
    bool dropped = false;
    // Takes in the rows above the window too. A tornado bursts in its place instead of falling,
    // and a field of tornadoes alone shows no multiplier at the holes.
    forEachBall(0, posAppearEnd, [&](Ball* ball, PointInArray) {
        if (ball->getType() == kBall_Tornado) return ball->explosion(true);
        dropBall(ball);
        dropped = true;
    });
    if (dropped) scoreOnHole->show(scoreMultiplier);
    rotateGunAndShootRemainBall();
}

void ScreenGameplay::rotateGunAndShootRemainBall() {
    // A shot that is still in the air ends as it would have, and leaves a plain ball in the shooter.
    if (!readyBall->isFlying()) unloadSpecialBall();
    // The turn takes longer the further the gun leans: 45 degrees need 1.5 seconds. With the wait
    // of 0.8 it stands upright after 2.3 seconds, and the bonus shots are first considered after
    // 3.
    const float seconds = std::abs(armatureGun->rotation()) / kGunDegreesPerSecond;
    for (Node* part : std::initializer_list<Node*>{gunBase, armatureGun}) {
        part->run(act::sequence({act::delay(kGunWaitSeconds), act::rotateTo(seconds, 0)}));
    }
    run(act::after(seconds + kBonusWaitSeconds, [this] { checkShootRemainBall(); }));
}

// Swaps a loaded power shot for the ball it had pushed out or, if none was kept, for one like the
// waiting ball. The kept kind is cleared as it is read, so it can't be put back twice. With no
// balls left the shooter ends up empty.
void ScreenGameplay::unloadSpecialBall() {
    putDownTools();
    if (readyBall->getType() != kBall_PowerShoot) return;
    const TYPEBALL kept = std::exchange(typeBallRestore, kBall_None);
    const TYPEBALL plain = kept != kBall_None ? kept : prepareBall->getType();
    readyBall->initBall(numberRemainBall > 0 ? plain : kBall_None, false);
    powerShootBar->reset();
}

void ScreenGameplay::checkShootRemainBall() {
    // Asks again every 0.2 seconds until the shooter has come to rest.
    if (!isShooterAtRest()) return run(act::after(kReloadSeconds, [this] { checkShootRemainBall(); }));
    // Without balls to shoot, the stars earned so far decide between winning and losing.
    if (numberRemainBall < 1) return run(starsEarned() > 0 ? actionWaitGameWin : actionWaitGameOver);
    // The bonus shots load the shooter directly, so the waiting ball is taken away.
    prepareBall->initBall(kBall_None, false);
    schedule(kBonusShotTimer, kBonusShotSeconds, [this](float dt) { shootRemainBall(dt); });
}

void ScreenGameplay::shootRemainBall(float) {
    // A tick outside play is skipped without using up a ball; the timer goes on.
    if (gameState != kState_Playing) return;
    playFireworks(winSize);
    // The uneven pair makes both sides alike once the random part is added: a draw of 0.5 gives
    // 5.5 or -5.5.
    const float side = randomBelow(2) == 1 ? 4 : -7;
    const Vec2 impulse{side + 3 * randomUnit(), 44 + 8 * randomUnit()};
    // Must come before the shooter is loaded again, as it copies the kind, ice and place of the
    // ball there.
    launchFallingBall(readyBall->getType(), readyBall->isFrozen(), readyBall->position() + kMuzzle, impulse);
    armatureGun->play("gun_shoot");
    setRemainBall(numberRemainBall - 1);
    logLine("Remain Ball = %i", numberRemainBall);
    scoreOnHole->show(scoreMultiplier);

    // Goes by the count just lowered: the last shot leaves 0, which empties the shooter, stops the
    // timer and starts the wait for the falling balls.
    readyBall->initBall(numberRemainBall > 0 ? checkRandomSameBall() : kBall_None, false);
    if (numberRemainBall > 0) return;
    unschedule(kBonusShotTimer);
    run(actionWaitFallDone);
}

void ScreenGameplay::resumeFinishAfterContinue() {
    // If the level was already finished, the bonus sequence starts over from the turn of the gun;
    // otherwise nothing happens here.
    if (variableUtility.levelFinished) rotateGunAndShootRemainBall();
}
