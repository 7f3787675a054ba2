// The things that fly across the window and tell the scene when they arrive.

#include "Classes/Core/Sounds.h"
#include "Classes/Effects/ManagerEffectsGlobal.h"
#include "Classes/Gameplay/ScreenGameplay.h"
#include "Classes/Objects/BabyDragon.h"
#include "Classes/Objects/Ball.h"
#include "Classes/Objects/ToolTable.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kSwapSeconds = 0.2f;
// Added to the height of the starting point: the positive value bends a path upwards and the
// negative one downwards, so two swapped balls pass each other on separate arcs.
constexpr float kTossHeight = 90, kSwapDip = -140;
constexpr float kPlumeSeconds = 0.9f;
constexpr float kDragonSwellSeconds = 1, kDragonSecondsPerUnit = 0.003f;
constexpr float kToolBallSwellSeconds = 0.5f, kToolBallSecondsPerUnit = 0.002f;

// The control point lies halfway across, with its height measured from the start and not from the
// higher end. From (100, 200) to (300, 200) with a height of 90, it is (200, 290).
Action* toss(float seconds, Vec2 from, Vec2 to, float height) {
    return act::bezierTo(seconds, to, from, {(from.x + to.x) / 2, from.y + height});
}

}  // namespace

Sprite* ManagerEffectsGlobal::addFlyingBall(TYPEBALL color, Vec2 point) {
    auto* ball = addChild(make<Sprite>(Ball::flyingFrameNameOf(color)));
    ball->setScale(Ball::kScale);
    ball->setPosition(point);
    return ball;
}

void ManagerEffectsGlobal::playEffectSwapBall(TYPEBALL kindA, TYPEBALL kindB, Vec2 pointA, Vec2 pointB) {
    playSound("sound/sound_btn_changeball.wav");
    Sprite* ballA = addFlyingBall(kindA, pointA);
    Sprite* ballB = addFlyingBall(kindB, pointB);
    ballA->run(toss(kSwapSeconds, pointA, pointB, kSwapDip));
    // Both tosses last kSwapSeconds, so the callback on ballB alone ends the flight of both.
    ballB->run(act::sequence({toss(kSwapSeconds, pointB, pointA, kTossHeight),
                              act::call([=, this] { playEffectSwapBallDone(ballA, ballB); })}));
}

void ManagerEffectsGlobal::playEffectSwapBallDone(Node* ballA, Node* ballB) {
    // The scene is called while both flying balls are still shown; they go right after it.
    game->swapBallDone();
    ballA->removeFromParent();
    ballB->removeFromParent();
}

void ManagerEffectsGlobal::playEffectThrowPrepareBallToReadyBall(float seconds, TYPEBALL kind, Vec2 from, Vec2 to) {
    if (!isPlainColor(kind)) return;
    Sprite* ball = addFlyingBall(kind, from);
    ball->run(act::sequence({toss(seconds, from, to, kTossHeight),
                             act::call([=, this] { playEffectThrowPrepareBallToReadyBallDone(ball); })}));
}

void ManagerEffectsGlobal::playEffectThrowPrepareBallToReadyBallDone(Node* ball) {
    game->throwPrepareBallToReadyBallDone();
    ball->removeFromParent();
}

void ManagerEffectsGlobal::playEffectPlume(Vec2 from, Vec2 to) {
    auto* plume = addChild(make<Sprite>("object_mission_clearontop.png"));
    plume->setPosition(from);
    // The control point is a fifth of the way across and at three quarters of the window's height,
    // wherever the plume starts. From x 100 to x 600 in a window 1000 high, it is (200, 750).
    const Vec2 dip{from.x + 0.2f * (to.x - from.x), 0.75f * winSize.height};
    plume->run(act::sequence(
        {act::bezierTo(kPlumeSeconds, to, from, dip), act::call([=, this] { playEffectPlumeDone(plume); })}));
}

void ManagerEffectsGlobal::playEffectPlumeDone(Node* plume) {
    // Here the node goes before the scene is called, and is not touched afterwards.
    plume->removeFromParent();
    game->effectPlumeFlyDone();
}

void ManagerEffectsGlobal::playEffectCollectBabyDragon(Vec2 from, Vec2 to, COLOR_BABYDRAGON color) {
    playCheer();
    ++_numberBabyDragonRunning;
    BabyDragon* dragon = addChild(BabyDragon::create());
    dragon->setPosition(from);
    dragon->setColorDragon(color);
    dragon->setScale(0.5f);
    dragon->fly();

    // The time grows with the distance, so near and far dragons fly at the same average speed: 400
    // units take 1.2 s.
    const float seconds = (to - from).length() * kDragonSecondsPerUnit;
    dragon->run(act::sequence({act::scaleTo(kDragonSwellSeconds, 0.8f)->eased(ease::elasticInOut),
                               act::bezierTo(seconds, to, from, {from.x, from.y + 0.3f * (to.y - from.y)}),
                               act::call([=, this] { playEffectCollectBabyDragonDone(dragon); })}));
    // Runs beside the sequence above. Its delay must equal the swelling time, or two actions would
    // set the scale at once; the shrinking to 0.3 then ends as the dragon arrives.
    dragon->run(act::sequence({act::delay(kDragonSwellSeconds), act::scaleTo(seconds, 0.3f)}));
}

void ManagerEffectsGlobal::playEffectCollectBabyDragonDone(Node* dragon) {
    // Lowered before the scene is told, so the scene can read how many dragons are still to come,
    // without this one.
    --_numberBabyDragonRunning;
    game->effecCollectBabyDragonDone();
    dragon->removeFromParent();
}

void ManagerEffectsGlobal::playEffectCollectBall(TYPEBALL kind, Vec2 from, Vec2 to) {
    if (!toolOfBall(kind)) return;
    // The kind doubles as the tag, from which playEffectCollectBallDone() tells the scene what has
    // arrived.
    auto* ball = game->getLayerEffectGlobal()->addChild(make<Sprite>(Ball::frameNameOf(kind)), 3, kind);
    ball->setPosition(from);
    // The ball is no child of this node, so clear() can find it only through this list.
    collectedBalls.emplace_back(ball);

    const float seconds = (to - from).length() * kToolBallSecondsPerUnit;
    ball->run(act::sequence({act::scaleTo(kToolBallSwellSeconds, 1.5f)->eased(ease::elasticOut),
                             act::moveTo(seconds, to), act::call([=, this] { playEffectCollectBallDone(ball); })}));
    // Paired with the sequence above as for the dragon: it waits out the swelling, then shrinks
    // from 1.5 to 1 during the flight.
    ball->run(act::sequence({act::delay(kToolBallSwellSeconds), act::scaleTo(seconds, 1)}));
}

void ManagerEffectsGlobal::playEffectCollectBallDone(Node* ball) {
    ball->removeFromParent();
    std::erase_if(collectedBalls, [ball](const Node* flying) { return flying == ball; });
    game->babyDragonCarryBallFail(static_cast<TYPEBALL>(ball->tag()));
}
