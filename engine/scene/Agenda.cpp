/*
 * Steps one node's actions, update and timers, and only while the node is on the stage and not
 * paused. Stopping marks an entry, and sweep() erases the marked ones when no loop is running over
 * them. Actions and timers remember the step in which they were added and sit that step out.
 */
#include "engine/scene/Agenda.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace engine {

void Agenda::run(Action* action) {
    stop(action);
    runs.push_back({action, stage().stepCount()});
}

void Agenda::stop(const Action* action) {
    for (Run& run : runs) {
        if (run.stopped || (action && run.action.get() != action)) continue;
        // Marked before abandon() is called, so a nested stop() passes over this run.
        run.stopped = true;
        if (run.started) run.action->abandon(node);
    }
    sweep();
}

bool Agenda::isRunning(const Action* action) const {
    return std::ranges::any_of(runs,
                               [=](const Run& run) { return !run.stopped && (!action || run.action.get() == action); });
}

void Agenda::schedule(const std::string& name, float interval, bool repeats, std::function<void(float)> tick) {
    if (!isScheduled(name)) timers.push_back({name, interval, repeats, std::move(tick), stage().stepCount()});
}

void Agenda::unschedule(const std::string& name) {
    for (Timer& timer : timers) timer.stopped |= timer.name == name;
    sweep();
}

bool Agenda::isScheduled(const std::string& name) const {
    return std::ranges::any_of(timers, [&](const Timer& timer) { return !timer.stopped && timer.name == name; });
}

void Agenda::clear() {
    for (Timer& timer : timers) timer.stopped = true;
    updates = false;
    stop(nullptr);
}

bool Agenda::isLive() const { return node.isOnStage() && !paused; }

void Agenda::sweep() {
    if (stepping) return;
    runs.remove_if([](const Run& run) { return run.stopped; });
    timers.remove_if([](const Timer& timer) { return timer.stopped; });
}

void Agenda::stepActions(float dt, uint64_t step) {
    if (runs.empty()) return;
    stepping = true;
    for (Run& run : runs) {
        if (run.stopped || run.addedAt == step || !isLive()) continue;
        if (!std::exchange(run.started, true)) run.action->start(node);
        float time = dt;
        if (run.action->advance(node, time, run.stopped)) run.stopped = true;
    }
    stepping = false;
    sweep();
}

void Agenda::stepUpdate(float dt) {
    if ((updates || updatesAlways) && isLive()) node.update(dt);
}

void Agenda::stepTimers(float dt, uint64_t step) {
    if (timers.empty()) return;
    stepping = true;
    for (Timer& timer : timers) {
        if (timer.stopped || timer.addedAt == step || !isLive()) continue;
        timer.elapsed += dt;
        // There is at most one tick a step, and the excess is carried over: with an interval of
        // 0.5, a step that brings elapsed to 0.52 ticks and leaves 0.02. A sum of 0.49995 ticks
        // too, as the limit is 0.4999, and max() then keeps elapsed from going below zero.
        if (timer.elapsed < timer.interval - kTimeSlack) continue;
        timer.elapsed = std::max(timer.elapsed - timer.interval, 0.0f);
        // Set before the tick, so a one-shot callback can schedule its own name again.
        timer.stopped = !timer.repeats;
        timer.tick(timer.interval);
    }
    stepping = false;
    sweep();
}

}  // namespace engine
