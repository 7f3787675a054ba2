#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/base/Geometry.h"
#include "engine/graphics/Frame.h"

// Every action takes its starting values from its node at its first step.
namespace engine::act {

IntervalAction* delay(float seconds);
IntervalAction* moveTo(float seconds, Vec2 position);
IntervalAction* moveBy(float seconds, Vec2 offset);  // adds to whatever else moves the node
IntervalAction* bezierTo(float seconds, Vec2 end, Vec2 firstControl, Vec2 secondControl);
IntervalAction* scaleTo(float seconds, float scale);
IntervalAction* scaleTo(float seconds, float scaleX, float scaleY);
IntervalAction* rotateTo(float seconds, float degrees);  // the short way round
IntervalAction* rotateBy(float seconds, float degrees);
IntervalAction* fadeIn(float seconds);
IntervalAction* fadeOut(float seconds);

// Shows the frames on a Sprite in turn. When it ends or is stopped, the frame from before is put back.
Action* animate(std::vector<Handle<Frame>> frames, float secondsPerFrame);

Action* call(std::function<void()> callback);
Action* callWithNode(std::function<void(Node*)> callback);

Action* sequence(const std::vector<Action*>& steps);
Action* repeat(int times, Action* action);
Action* forever(Action* action);

inline Action* after(float seconds, std::function<void()> callback) {
    return sequence({delay(seconds), call(std::move(callback))});
}

}  // namespace engine::act
