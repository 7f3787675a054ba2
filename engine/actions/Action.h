#pragma once

#include <functional>

#include "engine/base/Object.h"

namespace engine {

class Node;

// Something a node does over time. An action holds the state of its run, so it runs on one node at a time: run
// clones to share one. It may be run again once it has ended or was stopped.
class Action : public Object {
public:
    virtual Action* clone() const = 0;

    virtual void start(Node& node) = 0;
    // Spends up to `time` seconds and leaves the rest in it; true when the action has ended. `stopped` turns true when
    // a callback stops this run, after which nothing more of it may happen.
    virtual bool advance(Node& node, float& time, const bool& stopped) = 0;
    // The run was stopped before its end.
    virtual void abandon(Node&) {}
};

// An action that goes from 0 to 1 over a duration.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float seconds) : duration(seconds) {}

    // Shapes the action with a curve from Ease.h, and returns it.
    IntervalAction* eased(std::function<float(float)> shape);

    void start(Node& node) final;
    bool advance(Node& node, float& time, const bool& stopped) final;

protected:
    virtual void begin() {}
    virtual void update(float progress) = 0;  // the last call has 1

    Node* target = nullptr;

private:
    double duration, elapsed = 0;
    std::function<float(float)> curve;
};

}  // namespace engine
