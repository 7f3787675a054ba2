// How a ball goes, changes its colour and loses its ice.

#include "Classes/Effects/ManagerEffects.h"
#include "Classes/Gameplay/ScreenGameplay.h"
#include "Classes/Objects/Ball.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kColorWashSeconds = 0.24f;  // until the effect hides the ball
constexpr Vec2 kHatchOffset{0, 21};

using Effect = void (ManagerEffects::*)(Vec2);

// Does nothing without a manager or without an effect, so callers can pass a kind's null effect
// straight on.
void play(Effect effect, Vec2 point) {
    ManagerEffects* effects = ManagerEffects::getInstance();
    if (effects && effect) (effects->*effect)(point);
}

// Both ends are included, so the ranges depend on the order of TYPEBALL: kBall_Red to kBall_Black
// covers the five plain colours and black.
struct Burst {
    TYPEBALL first, last;
    Effect effect;  // none where the rules show something of their own
};

// A kind that is not here cannot burst.
constexpr Burst kBursts[]{
    {kBall_Red, kBall_Black, &ManagerEffects::playEffectExplosionBall},
    {kBall_Immortal, kBall_Immortal, &ManagerEffects::playEffectExplosionBallImmortal},
    {kBall_MakeSameColor, kBall_MakeSameColor, &ManagerEffects::playEffectExplosionBall},
    {kBall_Rock, kBall_RockBreak, &ManagerEffects::playEffectExplosionBallRock},
    {kBall_Transparent, kBall_Transparent, &ManagerEffects::playEffectExplosionBallTransparent},
    {kBall_TransparentNoPass, kBall_TransparentNoPass, nullptr},
    {kBall_ExploreRow, kBall_Bomb, nullptr},
    {kBall_ChangeColor, kBall_ChangeColor, &ManagerEffects::playEffectExplosionBall},
    {kBall_Tornado, kBall_Tornado, &ManagerEffects::playEffectExplosionTornado},
    {kBall_DragonNail, kBall_DragonWing, nullptr},
    {kBall_Animal, kBall_Animal, &ManagerEffects::playEffectExplosionBallBabyDragon},
};

// Null means that the kind cannot burst. An entry whose effect is null is different: that ball is
// still emptied, only without an effect here.
const Burst* burstOf(TYPEBALL kind) {
    for (const Burst& burst : kBursts) {
        if (kind >= burst.first && kind <= burst.last) return &burst;
    }
    return nullptr;
}

}  // namespace

TYPEBALL Ball::_typeBallMakeSameColor = kBall_Red;
int Ball::_numberSameBall = 0;
bool Ball::_haveBallTransparentExplosion = false;
int Ball::_burstRound = 0;

// Raising the round outdates the popRound of every waiting ball at once. leavePopCount() then
// ignores those pops and cannot take the zeroed count below zero.
void Ball::resetBursts() {
    ++_burstRound;
    _numberSameBall = 0;
    _haveBallTransparentExplosion = false;
}

void Ball::explosion(bool withScore) {
    if (withScore && isPlainColor(type)) return ballPopularExplosion();
    // A scored hit only cracks a rock into kBall_RockBreak. The next hit finds that kind in the
    // table and empties the cell.
    if (withScore && type == kBall_Rock) return ballRockExplosion();
    const Burst* burst = burstOf(type);
    if (!burst) return;
    if (type == kBall_Transparent) _haveBallTransparentExplosion = true;
    // Worked out before the redraw, which sets type to kBall_None and would lose the hatchling's
    // offset.
    const Vec2 point = position() + (type == kBall_Animal ? kHatchOffset : Vec2{});
    initBall(kBall_None, false);
    play(burst->effect, point);
}

void Ball::explosion(float delay) {
    // A colour change that is under way would bring the matched ball back.
    stopAllActions();
    // Only the type changes, so the cell counts as empty at once while its picture stays until the
    // pop.
    type = kBall_None;
    // A ball told to pop again is counted once, as its first pop was just stopped. Counting it
    // twice would keep the total above zero, and the falling check would not come.
    if (!isAboutToPop()) ++_numberSameBall;
    popRound = _burstRound;
    run(act::after(delay, [this] { ballPopularExplosion(); }));
}

// True when this ball's pop was the last one to come.
bool Ball::leavePopCount() { return std::exchange(popRound, kNoPop) == _burstRound && --_numberSameBall == 0; }

void Ball::ballPopularExplosion() {
    // Must come before initBall(), which would otherwise leave the count itself and ask for the
    // falling check early. With three pops waiting the count goes 2, 1, 0, and only the third is
    // the last. A direct explosion(true) with no pop waiting gets false.
    const bool last = leavePopCount();
    initBall(kBall_None, false);
    play(&ManagerEffects::playEffectExplosionBall, position());
    game->showEffectScoreOnBall(this);
    if (last) game->checkFallingBalls();
}

void Ball::ballRockExplosion() {
    initBall(kBall_RockBreak, false);
    play(&ManagerEffects::playEffectCrackBallRock, position());
}

// A delay of 0.5 shows the effect at 0.5 seconds and redraws the ball at 0.74. Both steps read
// _typeBallMakeSameColor when they run, so it must keep its value until then.
void Ball::changeColor(float delay) {
    if (!isPlainColor(type)) return;
    run(act::sequence({act::after(delay, [this] { changeColorEffectStep(); }),
                       act::after(kColorWashSeconds, [this] { changeColorApplyStep(); })}));
}

void Ball::changeColorEffectStep() {
    ManagerEffects::getInstance()->playEffectChanegColorBallMakeSameColor(position(), _typeBallMakeSameColor);
}

void Ball::changeColorApplyStep() { initBall(_typeBallMakeSameColor, false); }

void Ball::destroyIce() {
    showIce(false);
    play(&ManagerEffects::playEffectDestroyIce, position());
}

void Ball::effectLight() { play(&ManagerEffects::playEffectLightOnBall, position()); }
