// The two balls at the shooter: dealing, firing, reloading, swapping, and the power shot that stands in for one.

#include "Classes/Effects/ManagerEffectsGlobal.h"
#include "Classes/Gameplay/Rules/Field.h"
#include "Classes/Objects/MainCharacter.h"
#include "Classes/Objects/PowerShoot.h"

using namespace engine;

namespace {

// Keeps the ready ball and the prepare ball supplied with colours that the field still holds. A
// shot leaves through shootBall, and restoreShooter or a throw of the prepare ball then refills
// the shooter. Throws and swaps run as effects: the starting method raises shooterBusy and hides
// what moves, and the matching Done method lowers the flag and changes the kinds. A full power bar
// takes over the ready ball through loadPowerShotIfDue, which notes the displaced kind in
// typeBallRestore.
constexpr int kForbiddenStreak = 3;

}  // namespace

void ScreenGameplay::setRemainBall(int shots) {
    numberRemainBall = shots;
    labelRemainBall->setText(format("%i", shots));
}

void ScreenGameplay::listAllColors() { colorList = {kBall_Red, kBall_Yellow, kBall_Purple, kBall_Green, kBall_Blue}; }

// Colours are only taken out here, so one that has left the field stays out until listAllColors
// puts all five back. An empty list is refilled at once, because the random draws need an index
// below its size.
void ScreenGameplay::dropColorsMissingAbove(int endRow) {
    std::erase_if(colorList, [&](TYPEBALL color) {
        return !findBall(0, endRow, [=](const Ball* ball, PointInArray) { return ball->getType() == color; });
    });
    if (colorList.empty()) listAllColors();
}

// An endless field brings every colour back.
void ScreenGameplay::checkTypeBallRemain() {
    if (!isEndless()) dropColorsMissingAbove(posAppearEnd);
}

TYPEBALL ScreenGameplay::randomListedColor() const { return colorList[randomBelow(colorList.size())]; }

// Changes the caller's kind in place when its colour is no longer listed. kBall_None is left
// alone, so an empty place stays empty.
void ScreenGameplay::checkTypeBallOnMap(TYPEBALL& kind) {
    checkTypeBallRemain();
    if (kind != kBall_None && std::ranges::find(colorList, kind) == colorList.end()) kind = randomListedColor();
}

void ScreenGameplay::replaceVanishedColors() {
    for (Ball* ball : std::initializer_list<Ball*>{readyBall, prepareBall}) {
        TYPEBALL kind = ball->getType();
        // Tool balls and the power shot are never in colorList, so without this test they would be
        // turned into a colour.
        if (!isPlainColor(kind)) continue;
        checkTypeBallOnMap(kind);
        if (kind != ball->getType()) ball->initBall(kind, ball->isFrozen());
    }
}

TYPEBALL ScreenGameplay::checkRandomSameBall() {
    checkTypeBallRemain();
    const size_t index = randomBelow(colorList.size());
    if (colorList.size() == 1) return colorList[index];
    int& streak = variableUtility.sameColorStreak;
    // The draw is compared with the prepare ball, which still holds its previous kind. When the
    // streak stands at 2 and the same colour is drawn again, it reaches 3: the next colour in the
    // list is dealt instead, and the count restarts at 1.
    streak = colorList[index] == prepareBall->getType() ? streak + 1 : 1;
    if (streak < kForbiddenStreak) return colorList[index];
    streak = 1;
    return colorList[(index + 1) % colorList.size()];
}

void ScreenGameplay::shootBall(float vx, float vy) {
    armatureGun->play("gun_shoot");
    stopEffectReadyBall();
    readyBall->shoot({vx, vy});
    const bool isPowerShot = readyBall->getType() == kBall_PowerShoot;
    variableUtility.shotMayCountHit = !isPowerShot;
    // A power shot empties its bar and a tool shot uses up its tool; only a plain shot lowers the
    // number of balls left.
    if (isPowerShot) {
        powerShootBar->reset();
    } else if (Tool* tool = toolOf(readyBall->getType())) {
        spendTool(tool);
    } else {
        setRemainBall(numberRemainBall - 1);
    }
}

void ScreenGameplay::restoreShooter(TYPEBALL kept, bool keepColors) {
    readyBall->reset();
    if (kept == kBall_None) return startThrowPrepareBallToReadyBall(kReloadSeconds);
    readyBall->initBall(kept, false);
    if (!keepColors) replaceVanishedColors();
    loadPowerShotIfDue();
}

void ScreenGameplay::startThrowPrepareBallToReadyBall(float duration) {
    // With nothing to throw, shooterBusy must not be raised, since no throw would end and lower
    // it.
    if (prepareBall->isEmpty()) return;
    variableUtility.shooterBusy = true;
    ManagerEffectsGlobal::getInstance()->playEffectThrowPrepareBallToReadyBall(
        duration, prepareBall->getType(), prepareBall->worldPosition(), readyBall->position());
    mainCharacter->throwBall();
    prepareBall->visible(false);
}

void ScreenGameplay::throwPrepareBallToReadyBallDone() {
    variableUtility.shooterBusy = false;
    // If a power shot is loaded here, the prepare ball keeps its kind and waits for the next
    // throw.
    if (!loadPowerShotIfDue()) {
        TYPEBALL kind = prepareBall->getType();
        checkTypeBallOnMap(kind);
        readyBall->initBall(kind, prepareBall->isFrozen());
        // The count includes the ball just loaded. With 1 left that ball is the last, so the
        // prepare place becomes empty.
        prepareBall->initBall(numberRemainBall > 1 ? checkRandomSameBall() : kBall_None, false);
    }
    prepareBall->visible(true);
    offerSwapTutorial();
}

void ScreenGameplay::startSwapBall() {
    variableUtility.shooterBusy = true;
    ManagerEffectsGlobal::getInstance()->playEffectSwapBall(readyBall->getType(), prepareBall->getType(),
                                                            readyBall->position(), prepareBall->worldPosition());
    readyBall->visible(false);
    prepareBall->visible(false);
}

void ScreenGameplay::swapBallDone() {
    variableUtility.shooterBusy = false;
    const TYPEBALL next = prepareBall->getType();
    const bool nextFrozen = prepareBall->isFrozen();
    prepareBall->initBall(readyBall->getType(), readyBall->isFrozen());
    readyBall->initBall(next, nextFrozen);
    readyBall->visible(true);
    prepareBall->visible(true);
    loadPowerShotIfDue();
}

void ScreenGameplay::powerShoot() {
    ManagerEffectsGlobal::getInstance()->playEffectPowerShoot(winSize.centre());
    loadPowerShotIfDue();
}

// A blast can fill the bar in the middle of a shot, a reload or a swap; each of them asks again when it ends.
bool ScreenGameplay::loadPowerShotIfDue() {
    if (!powerShootBar->getIsPowerShoot() || numberRemainBall < 1 || variableUtility.levelFinished) return false;
    if (!isShooterAtRest()) return false;
    // Tools go down first, so that the kind noted below is the shooter's own colour and not that
    // of a tool ball.
    putDownTools();
    typeBallRestore = readyBall->getType();
    readyBall->initBall(kBall_PowerShoot, false);
    return true;
}

void ScreenGameplay::changeEffectReadyBall(TYPEBALL kind) {
    constexpr std::array kMovements{"ball_star", "ball_thunder", "ball_fire", "ball_color", "ball_powershoot"};
    if (kind < kBall_SpecialStar || kind > kBall_PowerShoot) return stopEffectReadyBall();
    armatureReadyBallEffect->setVisible(true);
    // The kinds from kBall_SpecialStar to kBall_PowerShoot must stay consecutive and in the order
    // of the names above: the star gives index 0 and plays "ball_star".
    armatureReadyBallEffect->play(kMovements[kind - kBall_SpecialStar]);
}

void ScreenGameplay::stopEffectReadyBall() {
    armatureReadyBallEffect->stopMovement();
    armatureReadyBallEffect->setVisible(false);
}
