/*
 * Builds the actions that are not plain tweens: frame animation, callbacks, and running steps in
 * order or repeatedly. One Sequence class serves sequence, repeat and forever, which differ only
 * in the number of rounds. The time left over by one step is passed on through the same `time`
 * reference, so a chain does not drift with the frame rate.
 */
#include "engine/actions/Actions.h"

#include <memory>

#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

class Animate : public IntervalAction {
public:
    // The frames sit in a shared constant vector, so clones share one list instead of copying it.
    Animate(std::vector<Handle<Frame>> frames, float secondsPerFrame)
        : IntervalAction(secondsPerFrame * frames.size()),
          pictures(std::make_shared<const std::vector<Handle<Frame>>>(std::move(frames))) {}
    Action* clone() const override { return make<Animate>(*this); }
    void abandon(Node&) override { sprite->setFrame(before); }

private:
    void begin() override {
        // The cast to a reference throws std::bad_cast when the node is not a Sprite.
        sprite = &dynamic_cast<Sprite&>(*target);
        before = sprite->frame();
    }
    void update(float progress) override {
        // With 4 frames, progress 0.5 gives index 2. Progress 1 gives index 4, past the end, which
        // is what puts the earlier frame back.
        const auto index = static_cast<size_t>(progress * pictures->size());
        sprite->setFrame(index < pictures->size() ? (*pictures)[index] : before);
    }

    std::shared_ptr<const std::vector<Handle<Frame>>> pictures;
    Sprite* sprite = nullptr;
    Handle<Frame> before;
};

class Call : public Action {
public:
    explicit Call(std::function<void(Node*)> function) : callback(std::move(function)) {}
    Action* clone() const override { return make<Call>(*this); }
    void start(Node&) override {}
    // Leaves `time` as it is, so the next step of a sequence starts within the same advance.
    bool advance(Node& node, float&, const bool&) override {
        callback(&node);
        return true;
    }

private:
    std::function<void(Node*)> callback;
};

// Runs its steps in turn, a number of times over. Time that one step leaves goes to the next.
class Sequence : public Action {
public:
    static constexpr int kForever = -1;

    Sequence(const std::vector<Action*>& actions, int timesOver)
        : steps(actions.begin(), actions.end()), times(timesOver) {}

    Action* clone() const override {
        std::vector<Action*> clones;
        // Each step is cloned as well, since steps hold the state of their own run.
        for (const Action* step : steps) clones.push_back(step->clone());
        return make<Sequence>(clones, times);
    }
    void start(Node&) override {
        index = 0;
        round = 0;
        stepStarted = false;
    }
    bool advance(Node& node, float& time, const bool& stopped) override {
        // `round` stays 0 when repeating forever and so never equals kForever; a count of 0 ends
        // at once without starting a step.
        for (bool first = true; round != times; first = false) {
            const float timeBefore = time;
            if (!finishRound(node, time, stopped)) return false;
            index = 0;
            if (times != kForever) ++round;
            // An endless repeat of something instant must not hang the step.
            if (times == kForever && !first && time == timeBefore) return false;
        }
        return true;
    }
    void abandon(Node& node) override {
        // Only a step that has begun has anything to undo; an Animate that was not started has no
        // sprite yet.
        if (stepStarted) steps[index]->abandon(node);
    }

private:
    bool finishRound(Node& node, float& time, const bool& stopped) {
        for (; index < steps.size(); ++index) {
            if (!std::exchange(stepStarted, true)) steps[index]->start(node);
            // A callback within the step may have stopped this run, in which case the next step
            // must not start.
            if (!steps[index]->advance(node, time, stopped) || stopped) return false;
            stepStarted = false;
        }
        return true;
    }

    std::vector<Handle<Action>> steps;
    int times, round = 0;
    size_t index = 0;
    bool stepStarted = false;
};

}  // namespace

Action* animate(std::vector<Handle<Frame>> frames, float secondsPerFrame) {
    return make<Animate>(std::move(frames), secondsPerFrame);
}

Action* call(std::function<void()> callback) {
    return callWithNode([callback = std::move(callback)](Node*) { callback(); });
}

Action* callWithNode(std::function<void(Node*)> callback) { return make<Call>(std::move(callback)); }

Action* sequence(const std::vector<Action*>& steps) { return make<Sequence>(steps, 1); }

// A negative count becomes 0, as -1 would otherwise mean forever.
Action* repeat(int times, Action* action) { return make<Sequence>(std::vector{action}, std::max(times, 0)); }

Action* forever(Action* action) { return make<Sequence>(std::vector{action}, Sequence::kForever); }

}  // namespace engine::act
