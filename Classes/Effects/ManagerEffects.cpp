/*
 * Plays the effects of single balls on the map by reusing nodes instead of making them. The
 * constructor fills the pools; a play call then takes the next node, places it, and starts either
 * an armature movement or a clone of a shared action on it. createActions() has to run before any
 * frame effect, score label or row blast, since those clone the actions it builds. The bomb, the
 * power shot and the row also hold back a timed call into the scene, which pendingBlasts counts
 * until it runs or clear() drops it.
 */
#include "Classes/Effects/ManagerEffects.h"

#include "Classes/Core/Sounds.h"
#include "Classes/Effects/Animations.h"
#include "Classes/Gameplay/ScreenGameplay.h"

using namespace engine;

namespace {

constexpr int kExplosiveCount = 50, kRockCount = 11, kSpriteCount = 30, kLabelCount = 50;
constexpr float kRockScale = 0.4f;
constexpr float kLabelRestScale = 0.4f;
constexpr float kBlastSeconds = 0.15f;   // from the bang to the balls that it breaks
constexpr float kThunderSeconds = 0.3f;  // the same for a row

constexpr const char* kPopSound = "sound/sound_ball_explosion.wav";
constexpr const char* kRockSound = "sound/sound_ball_explosion_rock.wav";
constexpr const char* kBlastSound = "sound/sound_ball_bomb_explosion.wav";

// In the order of TYPEBALL.
constexpr std::array kColorChanges{"ball_red_change", "ball_yellow_change", "ball_purple_change", "ball_green_change",
                                   "ball_blue_change"};

// The closing step gets the node that runs the action, so one action can serve every node of a
// pool. It hides the node and does not remove it, because the pool goes on using it.
Action* thenHide(Action* action) {
    return act::sequence({action, act::callWithNode([](Node* node) { node->setVisible(false); })});
}

// Nothing here hides the armature again: that is left to animationEvent, when the movement
// completes.
void playBurst(NodePool<Armature>& pool, const char* movement, const char* sound, Vec2 point) {
    playSound(sound);
    pool.showNextAt(point)->play(movement);
}

}  // namespace

ManagerEffects* ManagerEffects::_instance = nullptr;

// Each pool's nodes stand together, so that however many of them play, they take one draw call.
ManagerEffects::ManagerEffects(ScreenGameplay* game)
    : game(game), armaturePowerShoot(addArmature("ExplosivePowerShoot", 1)) {
    // addArmature leaves the node visible. The pools hide theirs at the end of fill(), but this
    // one stands outside them.
    armaturePowerShoot->setVisible(false);
    poolExplosive.fill(kExplosiveCount, [this] { return addArmature("Explosive", 1); });
    poolRock.fill(kRockCount, [this] { return addArmature("ball_rock", kRockScale); });
    // Made without a picture, as the same sprites serve the tornado, ice, light and thunder frames
    // in turn.
    poolSprite.fill(kSpriteCount, [this] { return addChild(make<Sprite>()); });
    poolLabelScore.fill(kLabelCount,
                        [this] { return addChild(make<BitmapLabel>("bmfont/bmfont_score_yellow.fnt", "0"), 2); });
}

ManagerEffects::~ManagerEffects() {
    // create() replaces _instance without asking, so an older manager may die after a newer one
    // has registered. The check keeps it from wiping out the newer pointer.
    if (_instance == this) _instance = nullptr;
}

// The caller has to give the new node a parent; here it is only registered.
ManagerEffects* ManagerEffects::create(ScreenGameplay* game) { return _instance = make<ManagerEffects>(game); }

// These are templates, kept in handles and cloned for each run. They are never run themselves.
void ManagerEffects::createActions() {
    actionTornadoCrack = thenHide(tornadoCrackFrames());
    actionIceCrack = thenHide(iceCrackFrames());
    // Four frames of 0.075 s here and three of 0.1 s below both last 0.3 s, so the two strips end
    // together, just when the row's call of the scene is due.
    actionExplosionRowUnder = thenHide(framesOnce("thunderB_0%i.png", 4, kThunderSeconds / 4));
    actionExplosionRowAbove = thenHide(framesOnce("thunderA_0%i.png", 3, kThunderSeconds / 3));
    actionLightOnBall = thenHide(framesOnce("ball_effect_light_%i.png", 4, 0.05f));
    // Grows for 0.6 s, holds for 0.35 s and rises 10 units in 0.3 s. After 1.25 s the label starts
    // the hide action, which takes another 0.4 s.
    actionLabelScoreShow =
        act::sequence({act::scaleTo(0.6f, 1)->eased(ease::elasticOut), act::delay(0.35f), act::moveBy(0.3f, {0, 10}),
                       act::callWithNode([this](Node* label) { playEffectLabelScoreOnBallHide(label); })});
    actionLabelScoreHide = thenHide(act::scaleTo(0.4f, kLabelRestScale)->eased(ease::elasticIn));
}

Armature* ManagerEffects::addArmature(const std::string& name, float scale) {
    auto* armature = addChild(make<Armature>(name));
    armature->setScale(scale);
    armature->setListener([this](Armature* source, MovementEvent event, auto&) { animationEvent(source, event); });
    return armature;
}

// Serves the pooled armatures and the power shot alike. They are hidden and kept, since the pools
// and armaturePowerShoot hold plain pointers to them.
void ManagerEffects::animationEvent(Armature* armature, MovementEvent event) {
    if (event == MovementEvent::Complete) armature->setVisible(false);
}

void ManagerEffects::playFrames(Vec2 point, const Action* action) {
    // Several sprites may show the same effect at once, so each needs a clone with its own
    // progress and target.
    poolSprite.showNextAt(point)->run(action->clone());
}

void ManagerEffects::playEffectExplosionBall(Vec2 point) {
    playBurst(poolExplosive, "ball_explosion", kPopSound, point);
}

void ManagerEffects::playEffectExplosionBallTransparent(Vec2 point) {
    playBurst(poolExplosive, "ball_transparent_explosion", kPopSound, point);
}

void ManagerEffects::playEffectExplosionBallImmortal(Vec2 point) {
    playBurst(poolExplosive, "ball_immortal_explosion", kPopSound, point);
}

void ManagerEffects::playEffectExplosionBallBabyDragon(Vec2 point) {
    playBurst(poolExplosive, "ball_babydragon_explosion", kPopSound, point);
}

void ManagerEffects::playEffectCrackBallRock(Vec2 point) { playBurst(poolRock, "rock_crack", kRockSound, point); }

void ManagerEffects::playEffectExplosionBallRock(Vec2 point) {
    playBurst(poolRock, "rock_explosion", kRockSound, point);
}

void ManagerEffects::playEffectChanegColorBallMakeSameColor(Vec2 point, TYPEBALL color) {
    // The offset from kBall_Red picks the movement, so kBall_Red itself takes entry 0,
    // ball_red_change. A kind that is no plain colour shows nothing, and is never used as an
    // index.
    if (isPlainColor(color)) poolExplosive.showNextAt(point)->play(kColorChanges[color - kBall_Red]);
}

void ManagerEffects::playEffectExplosionTornado(Vec2 point) {
    playSound(kPopSound);
    playFrames(point, actionTornadoCrack);
}

void ManagerEffects::playEffectDestroyIce(Vec2 point) {
    playSound("sound/sound_ball_ice_break.wav");
    playFrames(point, actionIceCrack);
}

void ManagerEffects::playEffectLightOnBall(Vec2 point) { playFrames(point, actionLightOnBall); }

void ManagerEffects::playEffectLabelScoreOnBall(Vec2 point, const std::string& text) {
    Label* label = poolLabelScore.showNextAt(point);
    label->setText(text);
    // A label taken over in the middle of its run may stand at any scale up to its full size or
    // beyond, so the growth has to start from a set value.
    label->setScale(kLabelRestScale);
    label->run(actionLabelScoreShow->clone());
}

void ManagerEffects::playEffectLabelScoreOnBallHide(Node* label) { label->run(actionLabelScoreHide->clone()); }

// The wait runs on the player and not on the pooled effect, which a flurry of pops may take over meanwhile.
void ManagerEffects::finishBlastAfter(float seconds, std::function<void()> completion) {
    ++pendingBlasts;
    run(act::after(seconds, [this, completion = std::move(completion)] {
        // Lowered before the completion, so that the scene sees only the other blasts in
        // isBlastPending(). With two under way, it reads true during the first call and false
        // during the second.
        --pendingBlasts;
        completion();
    }));
}

void ManagerEffects::playEffectExplosionBallBomb(Vec2 point) {
    posExplosionBallBomb = point;
    playBurst(poolExplosive, "ball_bomb_explosion", kBlastSound, point);
    finishBlastAfter(kBlastSeconds, [this, point] { playEffectExplosionBallBombDone(point); });
}

void ManagerEffects::playEffectExplosionBallBombDone(Vec2 centre) {
    // Set again because another bomb may have started since. If A goes off at 0 s and B at 0.1 s,
    // the field holds B's centre when A ends at 0.15 s, and the scene would break the wrong balls.
    posExplosionBallBomb = centre;
    game->bombExplosionDone();
}

void ManagerEffects::playEffectExplosionBallPowerShoot(Vec2 point) {
    playSound(kBlastSound);
    posExplosionBallPowerShoot = point;
    // There is one armature for power shots, so a second shot within the first moves it and starts
    // it over. The two waits still run separately, each with its own centre.
    armaturePowerShoot->setPosition(point);
    armaturePowerShoot->play("ball_power_explosion");
    armaturePowerShoot->setVisible(true);
    finishBlastAfter(kBlastSeconds, [this, point] { playEffectExplosionBallPowerShootDone(point); });
}

void ManagerEffects::playEffectExplosionBallPowerShootDone(Vec2 centre) {
    posExplosionBallPowerShoot = centre;
    game->powerShootExplosionDone();
}

void ManagerEffects::playEffectExplosionBallExplosionRow(Vec2 rowMiddle, Vec2 ballPoint, int row) {
    playSound("sound/sound_ball_explorerow_explosion.wav");
    playFrames(rowMiddle, actionExplosionRowUnder);
    playFrames(ballPoint, actionExplosionRowAbove);
    // The row travels inside the callback and not in a field, so overlapping row blasts cannot mix
    // up their rows.
    finishBlastAfter(kThunderSeconds, [this, row] { game->electricDone(row); });
}

void ManagerEffects::clear() {
    stopAllActions();
    // stopAllActions() has dropped the waits along with their decrements, so the count must be
    // reset by hand or isBlastPending() would stay true.
    pendingBlasts = 0;
    armaturePowerShoot->setVisible(false);
    poolExplosive.clear();
    poolRock.clear();
    poolSprite.clear();
    poolLabelScore.clear();
}
