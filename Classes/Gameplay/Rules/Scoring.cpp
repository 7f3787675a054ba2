// Points, stars, the streak of scoring shots, and the multipliers of the holes.

#include "Classes/Core/MyDataUser.h"
#include "Classes/Effects/ManagerEffects.h"
#include "Classes/Effects/ManagerEffectsGlobal.h"
#include "Classes/Gameplay/Rules/Field.h"
#include "Classes/Objects/PowerShoot.h"

using namespace engine;

namespace {

// Percentages of maxScore: with 5000 the stars come at 1000, 2500 and 5000 points.
constexpr std::array kStarPercents{20, 50, 100};
constexpr int kPopPoints = 10, kPopPointsPerHit = 5;
constexpr int kFirstCombo = 3, kDoublingCombo = 6;

int multiplierSeconds() { return DataEndless::getInstance()->getDataEndlessBallX2X4X8().timeExist; }

}  // namespace

// increaseScore receives the points before it counts the hit, so a shot is paid by the streak
// before it. The first scoring shot earns 10 a ball and the fourth 10 + 3 * 5 = 25.
int ScreenGameplay::pointsPerPop() const { return kPopPoints + numberHit * kPopPointsPerHit; }

void ScreenGameplay::scorePops(int count, bool countsHit) {
    if (count > 0) increaseScore(count * pointsPerPop(), countsHit);
}

void ScreenGameplay::showEffectScoreOnBall(Ball* ball) {
    ManagerEffects::getInstance()->playEffectLabelScoreOnBall(ball->position(), std::to_string(pointsPerPop()));
}

// The sum stops at the limit of its type and doesn't wrap round.
void ScreenGameplay::increaseScore(int points, bool countsHit) {
    score = addSaturating(score, points);
    labelScore->setText(std::to_string(score));
    // Comparing first keeps the bar at 100 at most, and also avoids a division by zero when
    // maxScore is 0.
    scoreBarProgress->setPercentage(score < maxScore ? 100.0f * score / maxScore : 100);
    earnNextStar();
    // The exchange clears the flag as it reads it, so one shot adds at most one hit however often
    // it scores. Points that don't count as a hit leave the flag untouched.
    if (countsHit && std::exchange(variableUtility.shotMayCountHit, false)) countHit();
    if (isEndless()) checkScoreEndless();
}

Node* ScreenGameplay::starFill(int star) const {
    return std::array{starMarker1, starMarker2, starMarker3}[star]->child(kTagStarFill);
}

int ScreenGameplay::scoreForStar(int star) const {
    // The product is made in 64 bits: a maxScore of 30,000,000 times 100 would overflow a 32-bit
    // int. Fractions are cut off, so 20 percent of 99 is 19.
    return static_cast<int>(int64_t{maxScore} * kStarPercents[star] / 100);
}

// The fills on screen are the only record of the stars. They light up from the left, so the first
// hidden one ends the count.
int ScreenGameplay::starsEarned() const {
    int stars = 0;
    while (stars < kStars && starFill(stars)->isVisible()) ++stars;
    return stars;
}

void ScreenGameplay::earnNextStar() {
    const int star = starsEarned();
    // The test for kStars comes first, since scoreForStar has no percentage for a star after the
    // last.
    if (star == kStars || score < scoreForStar(star)) return;
    starFill(star)->setVisible(true);
    playSound("sound/sound_get_star.wav");
    if (typeMission != kMission_RequiredScore) return;
    requiredScoreReached = true;
    topBarRequiredScore->child(kTagScoreLabel)->setColor(kYellow);
    // The first star already meets the required score, but the level goes on until the third one
    // and then finishes early.
    if (star == kStars - 1 && beginFinish()) rotateGunAndShootRemainBall();
}

// Missions show the streak from the 3rd to the 6th hit, and exactly the 6th starts the double
// score. Later hits raise the count and the power bar without a new effect.
void ScreenGameplay::countHit() {
    ++numberHit;
    powerShootBar->increase();
    if (isEndless()) return;
    logLine("Number Hit: %i", numberHit);
    if (numberHit < kFirstCombo || numberHit > kDoublingCombo) return;
    const Vec2 point{_gMargin.x + _gWorldWidth * 0.94f, winSize.height / 2};
    ManagerEffectsGlobal::getInstance()->playEffectNumberHit(point, numberHit);
    if (numberHit == kDoublingCombo) doubleFourEightTimeScore(kScore_X2);
}

void ScreenGameplay::resetNumberHitToZero() { numberHit = 0; }

void ScreenGameplay::endStreak() {
    // An endless multiplier runs on its own clock, so a miss doesn't end it there.
    if (!isEndless()) turnOffDoubleFourEightTimeScore();
    resetNumberHitToZero();
    powerShootBar->decrease();
}

ProgressBar* ScreenGameplay::multiplierFill() const {
    return multiplierTimeBar->child(kTagBarTop)->child<ProgressBar>(kTagBarFill);
}

// Whatever runs already is turned off first, which must happen before the new value is set because
// turning off puts it back to normal. In a mission no time is set: the multiplier lasts until
// something turns it off, such as endStreak or a reset.
void ScreenGameplay::doubleFourEightTimeScore(TYPE_SCORE multiplier) {
    turnOffDoubleFourEightTimeScore();
    playMultiplierSound();
    scoreMultiplier = multiplier;
    particleMultiplier->restart();
    armatureMultiplierEffect->setVisible(true);
    armatureMultiplierEffect->play("bg_effect");
    if (!isEndless()) return;

    variableUtilityEndless.multiplierTimeLeft = multiplierSeconds();
    multiplierFill()->setPercentage(100);
    Sprite* icon = multiplierTimeBar->child<Sprite>(kTagPicture);
    icon->setFrame(format("icon_x%i_score.png", factorOf(multiplier)));
    icon->setVisible(true);
    ManagerEffectsGlobal* effects = ManagerEffectsGlobal::getInstance();
    effects->playEffectLightOnBarTimerDoubleFourEightScore(multiplierFill()->worldPosition());
    effects->playEffectLightOnSpriteDoubleFourEightScore(icon->worldPosition());
}

void ScreenGameplay::tickMultiplier() {
    int& left = variableUtilityEndless.multiplierTimeLeft;
    if (left < 1) return;
    // Counts down before it draws: with 10 seconds the first tick leaves 9 and shows 90 percent.
    // The last tick shows 0 and turns the multiplier off.
    multiplierFill()->setPercentage(100.0f * --left / multiplierSeconds());
    if (left < 1) turnOffDoubleFourEightTimeScore();
}

void ScreenGameplay::turnOffDoubleFourEightTimeScore() {
    // Must look at the multiplier before the next line clears it. It tells whether
    // multiplierSoundId belongs to a multiplier that is still on.
    if (scoreMultiplier != kScore_Normal && isSoundOn()) audio().stopEffect(multiplierSoundId);
    scoreMultiplier = kScore_Normal;
    // The bar and the icon show what the multiplier is, however it ends.
    variableUtilityEndless.multiplierTimeLeft = 0;
    multiplierFill()->setPercentage(0);
    multiplierTimeBar->child(kTagPicture)->setVisible(false);
    particleMultiplier->stopEmitting();
    overlayMultiplier->setVisible(false);
}

// Links the banners into a chain: the end of the effect announces the multiplier, and the end of
// that text hides it. Events other than Complete are ignored.
void ScreenGameplay::animationEvent(Armature* armature, MovementEvent event, const std::string&) {
    if (event != MovementEvent::Complete) return;
    if (armature == armatureTaskboard) actMissionDone(armature);
    if (armature == armatureMultiplierEffect) announceMultiplier();
    if (armature == armatureMultiplierText) doubleFourEightTimeScoreDone();
}

void ScreenGameplay::announceMultiplier() {
    armatureMultiplierEffect->setVisible(false);
    // The multiplier may have ended while its effect was still playing, and then there is nothing
    // left to announce.
    if (scoreMultiplier == kScore_Normal) return;
    if (!isEndless()) playVoice("sound/sound_mc_doublescore.wav");
    armatureMultiplierText->setVisible(true);
    armatureMultiplierText->play(isEndless() ? format("X%i", factorOf(scoreMultiplier)) : "ds_popup");
}

void ScreenGameplay::doubleFourEightTimeScoreDone() { armatureMultiplierText->setVisible(false); }
