/*
 * Shows one-off effects in the window, adding a fresh node for each and removing it when it is
 * done. Armatures go when their movement completes; sprites, labels and particles carry their
 * removal as the last step of their own action. createActions() must run before the first
 * firework, which clones the action built there. clear() cuts everything short, including the
 * collected balls, which hang on a layer of the scene and not on this node.
 */
#include "Classes/Effects/ManagerEffectsGlobal.h"

#include <cstdlib>

#include "Classes/Core/NodeTags.h"
#include "Classes/Core/Sounds.h"
#include "Classes/Effects/Animations.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr float kBannerScale = 0.5f;

struct Praise {
    TYPEEFFECTSHOT shot;
    const char* movement;
    const char* voice;
};

constexpr Praise kPraises[]{{kShot_Good, "good_shoot", "sound/sound_mc_goodshot.wav"},
                            {kShot_Perfect, "perfect_shoot", "sound/sound_mc_perfect.wav"},
                            {kShot_Excellent, "excellent", "sound/sound_mc_excellence.wav"}};

// In the order of COLOR.
constexpr const char* kHoleFonts[]{"bmfont/bmfont_score_green.fnt", "bmfont/bmfont_score_blue.fnt",
                                   "bmfont/bmfont_score_purple.fnt", "bmfont/bmfont_score_red.fnt",
                                   "bmfont/bmfont_score_yellow.fnt"};

constexpr const char* kFireworks[]{"particle/particle_shoot_remainball_purple.plist",
                                   "particle/particle_shoot_remainball_yellow.plist",
                                   "particle/particle_shoot_remainball_white.plist"};

// The callback receives the node that runs the action, so the same wrapper fits any kind of node.
Action* thenRemove(Action* action) { return act::sequence({action, act::callWithNode(&Node::removeFromParent)}); }

}  // namespace

ManagerEffectsGlobal* ManagerEffectsGlobal::_instance = nullptr;
int ManagerEffectsGlobal::_numberBabyDragonRunning = 0;

ManagerEffectsGlobal::ManagerEffectsGlobal(ScreenGameplay* game) : winSize(stage().size()), game(game) {}

ManagerEffectsGlobal::~ManagerEffectsGlobal() {
    // Only the registered instance resets the shared state. One that setInstance() has displaced
    // leaves the pointer and the dragon count to its successor.
    if (_instance != this) return;
    _instance = nullptr;
    _numberBabyDragonRunning = 0;
}

ManagerEffectsGlobal* ManagerEffectsGlobal::create(ScreenGameplay* game) {
    // While an instance is registered, that one is returned and `game` is not used.
    if (!_instance) _instance = make<ManagerEffectsGlobal>(game);
    return _instance;
}

void ManagerEffectsGlobal::createActions() { actionParticleRemove = thenRemove(act::delay(1)); }

void ManagerEffectsGlobal::clear() {
    // A dragon stopped in flight never reaches the step that lowers the count, so it is zeroed
    // here.
    _numberBabyDragonRunning = 0;
    stopAllActions();
    removeAllChildren();
    // removeAllChildren() does not reach these, as their parent is the scene's layer. The exchange
    // empties the list first, while the temporary keeps the handles until the loop ends.
    for (Node* ball : std::exchange(collectedBalls, {})) ball->removeFromParent();
}

// The armature is returned so that a caller can add to it, as the tutorial does with its tag. It
// removes itself on Complete; a movement that never sends that event stays until something else
// removes it.
Armature* ManagerEffectsGlobal::playArmature(const char* name, const std::string& movement, Vec2 point, float scale) {
    auto* armature = addChild(make<Armature>(name));
    armature->setScale(scale);
    armature->setPosition(point);
    armature->setListener([this](Armature* source, MovementEvent event, auto&) { animationEvent(source, event); });
    armature->play(movement);
    return armature;
}

void ManagerEffectsGlobal::animationEvent(Armature* armature, MovementEvent event) {
    if (event == MovementEvent::Complete) armature->removeFromParent();
}

void ManagerEffectsGlobal::playFrames(Vec2 point, Action* animation) {
    auto* sprite = addChild(make<Sprite>());
    sprite->setPosition(point);
    // The animation is run as it is, without a clone, so each caller has to pass a newly made one.
    sprite->run(thenRemove(animation));
}

void ManagerEffectsGlobal::playEffectScoreHole(Vec2 point, int points, COLOR color) {
    // Keeps the index within the font table: a colour outside green to yellow is shown in blue.
    const COLOR font = color >= kColor_Green && color <= kColor_Yellow ? color : kColor_Blue;
    // A depth to each font keeps a shower of points to five draw calls, and behind the banners.
    auto* label = addChild(make<BitmapLabel>(kHoleFonts[font], std::to_string(points)), -1 - font);
    label->setPosition(point);
    label->run(thenRemove(act::moveTo(1, point + Vec2{0, 240})));
}

void ManagerEffectsGlobal::playEffectGoodPerfectExcellentShoot(Vec2 point, TYPEEFFECTSHOT shot) {
    // A shot that is not in the table shows nothing and says nothing.
    for (const Praise& praise : kPraises) {
        if (praise.shot != shot) continue;
        playArmature("PowerShoot", praise.movement, point, kBannerScale);
        playVoice(praise.voice);
    }
}

void ManagerEffectsGlobal::playEffectPowerShoot(Vec2 point) {
    playArmature("PowerShoot", "power_shoot", point, kBannerScale);
    // The wait runs on this node, so clear() also silences a voice that has not started yet.
    if (isSoundOn()) run(act::after(0.3f, [this] { playPowerShotSound(); }));
}

void ManagerEffectsGlobal::playPowerShotSound() { playVoice("sound/sound_mc_powershot.wav"); }

void ManagerEffectsGlobal::playEffectNumberHit(Vec2 point, int count) {
    // The count becomes the movement's name: 3 plays "X3". The armature must have a movement for
    // each count passed.
    playArmature("PowerShoot", format("X%i", count), point, kBannerScale);
}

void ManagerEffectsGlobal::playEffectParticleShootRemainball(Vec2 point) {
    // lrand48() is never negative, so the remainder is a valid index from 0 to 2.
    auto* firework = addChild(make<Particles>(kFireworks[lrand48() % std::size(kFireworks)]));
    firework->setPosition(point);
    firework->run(actionParticleRemove->clone());
}

void ManagerEffectsGlobal::playEffectLightOnBarTimerDoubleFourEightScore(Vec2 point) {
    playArmature("GeneralAnimation", "effect_bar_score", point);
}

void ManagerEffectsGlobal::playEffectLightOnSpriteDoubleFourEightScore(Vec2 point) {
    playArmature("GeneralAnimation", "effect_bar_x2x4x8", point);
}

void ManagerEffectsGlobal::playEffectTutorialSwapBall(Vec2 point) {
    // The tag is how playEffectTutorialSwapBallDone() finds the armature again.
    playArmature("Tutorial", "tutorial_swapball", point)->setTag(kTagSwapTutorial);
}

void ManagerEffectsGlobal::playEffectTutorialSwapBallDone() { removeChildByTag(kTagSwapTutorial); }

void ManagerEffectsGlobal::playEffectBallNormalExplosion(Vec2 point) {
    playArmature("Explosive", "ball_explosion", point);
}

void ManagerEffectsGlobal::playEffectBallWasIceExplosion(Vec2 point) { playFrames(point, iceCrackFrames()); }

void ManagerEffectsGlobal::playEffectBallRockExplosion(Vec2 point) {
    // The same scale that the pooled rocks get from kRockScale in ManagerEffects.cpp.
    playArmature("ball_rock", "rock_explosion", point, 0.4f);
}

void ManagerEffectsGlobal::playEffectBallTornadoExplosion(Vec2 point) { playFrames(point, tornadoCrackFrames()); }

void ManagerEffectsGlobal::playEffectBallImmortalExplosion(Vec2 point) {
    playArmature("Explosive", "ball_immortal_explosion", point);
}
