/*
 * Builds the actions that change a node's position, scale, rotation or opacity over time. Each is
 * a Tween made of two functions: one reads the starting value when the action starts, the other
 * writes the node from that value and the progress. Because the start is read anew on each run, a
 * repeated or cloned action continues from where the node then is.
 */
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

// Reads a value of the node at the start, and hands it to `write` with the progress at every step.
template <class Read, class Write>
class Tween : public IntervalAction {
public:
    Tween(float seconds, Read reader, Write writer) : IntervalAction(seconds), read(reader), write(writer) {}
    Action* clone() const override { return make<Tween>(*this); }

private:
    // std::invoke lets the reader be a member function such as &Node::position as well as a free
    // function.
    void begin() override { from = std::invoke(read, *target); }
    // `from` is handed over as an lvalue, so a writer may take it by reference and keep state
    // there between steps, as moveBy does.
    void update(float progress) override { write(*target, from, progress); }

    Read read;
    Write write;
    std::invoke_result_t<Read, Node&> from{};
};

template <class Read, class Write>
IntervalAction* tween(float seconds, Read read, Write write) {
    return make<Tween<Read, Write>>(seconds, read, write);
}

// Exact at both ends.
template <class T>
T between(T from, T to, float progress) {
    // Rounding could make the sum miss `to` slightly at the end.
    return progress == 1 ? to : from + (to - from) * progress;
}

// For tweens that need no value of the node; it also sets moveBy's count back to 0 at each start.
float nothingYet(Node&) { return 0; }

IntervalAction* fadeTo(float seconds, float opacity) {
    return tween(seconds, &Node::opacity,
                 [=](Node& node, float from, float t) { node.setOpacity(between(from, opacity, t)); });
}

}  // namespace

IntervalAction* delay(float seconds) {
    return tween(seconds, nothingYet, [](Node&, float, float) {});
}

IntervalAction* moveTo(float seconds, Vec2 position) {
    return tween(seconds, &Node::position,
                 [=](Node& node, Vec2 from, float t) { node.setPosition(between(from, position, t)); });
}

IntervalAction* moveBy(float seconds, Vec2 offset) {
    return tween(seconds, nothingYet, [=](Node& node, float& done, float t) {
        // Only the share since the last step is added. Going from 0.25 to 0.75 with an offset of
        // 10 adds 5, and movement from elsewhere stays.
        node.setPosition(node.position() + offset * (t - done));
        done = t;
    });
}

IntervalAction* bezierTo(float seconds, Vec2 end, Vec2 firstControl, Vec2 secondControl) {
    return tween(seconds, &Node::position, [=](Node& node, Vec2 from, float t) {
        const float s = 1 - t;
        // The cubic Bézier weights add up to 1; halfway they are 1/8, 3/8, 3/8 and 1/8.
        node.setPosition(from * (s * s * s) + firstControl * (3 * s * s * t) + secondControl * (3 * s * t * t) +
                         end * (t * t * t));
    });
}

IntervalAction* scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

IntervalAction* scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, &Node::scale, [=](Node& node, Vec2 from, float t) {
        node.setScale(between(from.x, scaleX, t), between(from.y, scaleY, t));
    });
}

IntervalAction* rotateTo(float seconds, float degrees) {
    return tween(seconds, &Node::rotation, [=](Node& node, float from, float t) {
        // std::remainder brings the turn to within 180 degrees either way. From 350 to 10 it is
        // 20, so the node goes from -10, which looks the same as 350, up to 10.
        node.setRotation(degrees - std::remainder(degrees - from, 360.0f) * (1 - t));
    });
}

// A node at 725 degrees that turns by 90 goes from 5 to 95.
IntervalAction* rotateBy(float seconds, float degrees) {
    // Whole turns are dropped at the start, so that a node that spins for hours keeps its precision.
    return tween(seconds, &Node::rotation,
                 [=](Node& node, float from, float t) { node.setRotation(std::fmod(from, 360.0f) + degrees * t); });
}

IntervalAction* fadeIn(float seconds) { return fadeTo(seconds, 1); }

IntervalAction* fadeOut(float seconds) { return fadeTo(seconds, 0); }

}  // namespace engine::act
