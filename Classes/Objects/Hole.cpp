/*
 * Gives a hole its physics box and its light. The constructor picks the light's pictures by score
 * and creates a sensor body, which reports contacts without pushing the balls away. effectLight
 * plays the light and raises playingEffect, which the callback at the end of the sequence lowers
 * again.
 */
#include "Classes/Objects/Hole.h"

#include "Classes/Core/NodeTags.h"
#include "Classes/Gameplay/ScreenGameplay.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr int kLightFrames = 7;
constexpr float kLightSeconds = 0.8f;

// The more a hole pays, the narrower it is.
Action* lightFor(int score) {
    // 200 gives "large" and 500 gives "middle"; every other score falls through to "small".
    const char* width = score == 200 ? "large" : score == 500 ? "middle" : "small";
    std::vector<Handle<Frame>> pictures;
    for (int i = 0; i < kLightFrames; ++i) {
        pictures.emplace_back(Frame::fromFile(format("AnimHole/hole_%s_0%i.png", width, i)));
    }
    return act::animate(std::move(pictures), kLightSeconds / kLightFrames);
}

}  // namespace

Hole::Hole(ScreenGameplay* game, int score, COLOR color, float width, float height)
    : b2Sprite(game, kTagHoleBody),
      score(score),
      colorHole(color),
      width(width),
      height(height),
      lightAnimation(lightFor(score)) {
    setFrame("blank.png");
    b2PolygonShape box;
    // SetAsBox takes half sizes in metres, so a width of 96 units becomes 96 / 2 / 48 = 1.
    box.SetAsBox(width / 2 / kPtmRatio, height / 2 / kPtmRatio);
    b2FixtureDef sensor;
    sensor.shape = &box;
    sensor.isSensor = true;
    createBody(*game->getWorld(), {}, sensor);
}

Hole* Hole::create(ScreenGameplay* game, int score, COLOR color, float width, float height) {
    return make<Hole>(game, score, color, width, height);
}

void Hole::effectLight() {
    playingEffect = true;
    // Also drops the callback of an earlier run, which would otherwise clear playingEffect while
    // the new run still plays.
    stopAllActions();
    run(act::sequence({lightAnimation, act::call([this] { animationEffectLightDone(); })}));
}
