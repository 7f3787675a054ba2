/*
 * Loads a ball, lets Carrier fly it, and reports its kind to the game once the flight has passed
 * the top. Ice travels as a frozen red ball, and the methods that read the kind back must allow
 * for that.
 */
#include "Classes/Objects/Bat.h"

#include "Classes/Core/Sounds.h"
#include "Classes/Effects/ManagerEffectsGlobal.h"
#include "Classes/Gameplay/ScreenGameplay.h"

using namespace engine;

Bat* Bat::create(ScreenGameplay* game) { return make<Bat>(game); }

void Bat::initBall() {
    play("bat_carray_ball");
    hangBall({0, -38});
}

void Bat::startFly(TYPEBALL kind, Vec2 heading, float unitsPerSecond) {
    // Ice has no picture without a ball inside.
    ball->initBall(kind == kBall_Ice ? kBall_Red : kind, kind == kBall_Ice);
    takeOff(heading, unitsPerSecond);
}

// The run lists what is still locked by colour slot, not by colour.
void Bat::onPassedTop() {
    TYPEBALL kind = ball->getType();
    if (isPlainColor(kind)) {
        // Ice is tested first, or a frozen red ball would be reported as the slot of red.
        kind = ball->isFrozen() ? kBall_Ice : slotOfColor(kind, game->getVariableUtility().colorShift);
    }
    // A ball that was shot down is kBall_None by now and reports nothing.
    if (kind != kBall_None) game->batCarrayBallSuccessful(kind);
}

void Bat::wasHit() {
    // Reads the ball's kind, ice and place, so it must run before the ball is emptied.
    playPop();
    ball->initBall(kBall_None, false);
    playVoice("sound/sound_mc_yeah.wav");
}

void Bat::playPop() {
    ManagerEffectsGlobal* effects = ManagerEffectsGlobal::getInstance();
    const Vec2 point = ball->worldPosition();
    const TYPEBALL kind = ball->getType();
    // Checked before the colour, because the ball under the ice is a plain one.
    if (ball->isFrozen()) return effects->playEffectBallWasIceExplosion(point);
    if (isPlainColor(kind) || kind == kBall_Black) return effects->playEffectBallNormalExplosion(point);
    switch (kind) {
        case kBall_Rock:
            return effects->playEffectBallRockExplosion(point);
        case kBall_Tornado:
            return effects->playEffectBallTornadoExplosion(point);
        case kBall_Immortal:
            return effects->playEffectBallImmortalExplosion(point);
        default:
            return;
    }
}
