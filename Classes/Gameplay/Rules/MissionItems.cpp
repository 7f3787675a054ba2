// Plumes, dragon parts and hatchlings: their flights to the mission icon, and its counter.

#include "Classes/Effects/ManagerEffectsGlobal.h"
#include "Classes/Gameplay/Rules/Field.h"
#include "Classes/Objects/BabyDragon.h"
#include "Classes/Objects/Plume.h"

using namespace engine;

namespace {

// In units per second: a flight of 1000 units takes 2 seconds, not counting the wait before it.
constexpr float kPartSpeed = 500;
constexpr float kPartWaitSeconds = 0.5f;

// The position is taken at the time of the call, so a flight built from it keeps that target even
// if the bar moves later.
Vec2 iconOf(const Node* bar) { return bar->child(kTagMissionIconAnim)->worldPosition(); }

void flashIcon(const Node* bar) { bar->child<Armature>(kTagMissionIconAnim)->play("effectIconMission"); }

void welcomeAtIcon(const Node* bar) {
    playSound("sound/sound_free_apartdragon_end.wav");
    flashIcon(bar);
}

}  // namespace

void ScreenGameplay::showMissionProgress(Node* bar, const std::string& text) {
    bar->child<Label>(kTagMissionLabel)->setText(text);
}

void ScreenGameplay::showPlumeCount(int count) {
    showMissionProgress(topBarClearOnTop, format("%i/%i", count, kPlumesToWin));
}

void ScreenGameplay::showDragonPartCount() {
    showMissionProgress(topBarDragon, format("%i/%i", dragonPartsFreed, kDragonParts));
}

void ScreenGameplay::showRescueCount() {
    showMissionProgress(topBarRescueAnimal, format("%i/%i", animalsRescued, numberAnimal));
}

// A plume stands for an empty cell in the top row; columns whose top cell holds a ball are left as
// they are. stayInCell does the reverse when a shot fills such a cell.
void ScreenGameplay::showPlumes(bool withFlight) {
    for (int column = 0; column < kColumns; ++column) {
        if (arrayBall[0][column]->isEmpty()) arrayPlume[column]->show(withFlight);
    }
}

// The position comes in the map's own coordinates and the map moves, so it is converted to world
// coordinates, which iconOf also uses.
void ScreenGameplay::playEffectPlume(Vec2 position) {
    ManagerEffectsGlobal::getInstance()->playEffectPlume(containMapBall->toWorld(position), iconOf(topBarClearOnTop));
}

void ScreenGameplay::effectPlumeFlyDone() {
    flashIcon(topBarClearOnTop);
    // The finish hides the plumes; until then a shot may have filled a top cell while this one flew.
    showPlumeCount(variableUtility.levelFinished ? Plume::_numberPlumeShowTempt : Plume::_numberPlumeShow);
}

// Takes the next sprite of a ring of kDragonParts, so after the last one the first is used again.
// The ball's picture and position are copied before it explodes. The part counts as flying from
// here until effectApartOfDragonDone moves it to the freed count.
Sprite* ScreenGameplay::liftDragonPart(Ball* ball, float scale) {
    playSound("sound/sound_free_apartdragon_start.wav");
    playCheer();
    Sprite* part = arrayDragonPartSprite[dragonPartCursor];
    dragonPartCursor = (dragonPartCursor + 1) % kDragonParts;
    ++dragonPartsFlying;
    part->setFrame(Ball::frameNameOf(ball->getType()));
    part->setPosition(inWindow(ball));
    part->setScale(scale);
    part->setVisible(true);
    ball->explosion(true);
    return part;
}

Action* ScreenGameplay::flightToDragonIcon(float seconds) {
    return act::sequence({act::delay(kPartWaitSeconds), act::moveTo(seconds, iconOf(topBarDragon)),
                          act::callWithNode([this](Node* part) { effectApartOfDragonDone(part); })});
}

// Moving and shrinking run side by side, but only the move waits first. For 750 units the shrink
// takes 1.5 seconds and the arrival comes after 0.5 + 1.5 = 2 seconds.
void ScreenGameplay::strikeDragonPartFree(Ball* ball) {
    Sprite* part = liftDragonPart(ball, 2);
    const float seconds = OverlapTester::dist(part->position(), iconOf(topBarDragon)) / kPartSpeed;
    part->run(flightToDragonIcon(seconds));
    part->run(act::scaleTo(seconds, 0.5f));
}

void ScreenGameplay::dropDragonPartFree(Ball* ball) {
    Sprite* part = liftDragonPart(ball, 1);
    const float seconds = OverlapTester::dist(part->position(), winSize.at(0.8f, 0.95f)) / kPartSpeed;
    part->run(act::sequence({act::scaleTo(0.2f, 1.2f)->eased(ease::elasticOut), flightToDragonIcon(seconds)}));
    // Starts at 0.5 seconds, when the 0.2 second bounce of the other sequence is over, so the two
    // scalings don't compete for the sprite.
    part->run(act::sequence({act::delay(kPartWaitSeconds), act::scaleTo(seconds, 0.7f)}));
}

// Runs at the end of each part's flight. Parts before the last lead to checkGameOver; the last one
// starts the dragon's flight, unless beginFinish refuses.
void ScreenGameplay::effectApartOfDragonDone(Node* part) {
    welcomeAtIcon(topBarDragon);
    // The scaling is a separate action from the flight, so it is stopped here as well before the
    // sprite goes back to the ring.
    part->stopAllActions();
    part->setVisible(false);
    --dragonPartsFlying;
    ++dragonPartsFreed;
    showDragonPartCount();
    if (dragonPartsFreed < kDragonParts) return checkGameOver();
    if (!beginFinish()) return;
    playSound("sound/sound_free_dragon.wav");
    spriteDragonFly->setVisible(true);
    spriteDragonFly->child(kTagDragonFlyAnim)->run(actionDragonFly);
}

void ScreenGameplay::rescueBabyDragon(Ball* ball) {
    // The cast is unchecked, so the caller must pass a ball that holds a BabyDragon.
    const auto* dragon = static_cast<BabyDragon*>(ball->getObjectOfBall());
    // Position and colour are read while the ball is still whole. The counter stays as it is here
    // and rises in effecCollectBabyDragonDone.
    ManagerEffectsGlobal::getInstance()->playEffectCollectBabyDragon(
        dragon->worldPosition(), iconOf(topBarRescueAnimal), dragon->getColorDragon());
    ball->explosion(true);
}

void ScreenGameplay::effecCollectBabyDragonDone() {
    welcomeAtIcon(topBarRescueAnimal);
    ++animalsRescued;
    showRescueCount();
    // The goal is the level's own number_animal, unlike the dragon's fixed number of parts.
    if (animalsRescued < numberAnimal) return checkGameOver();
    if (beginFinish()) slideMapToTop();
}
