#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <string>

#include "engine/actions/Action.h"

namespace engine {

// The actions, timers and updates of one node. Callbacks may change it while it is stepped, so what is stopped is
// only marked, and what is added waits for the next step.
class Agenda {
public:
    explicit Agenda(Node& owner) : node(owner) {}

    void run(Action* action);
    void stop(const Action* action);             // all of them for null
    bool isRunning(const Action* action) const;  // any for null

    void schedule(const std::string& name, float interval, bool repeats, std::function<void(float)> tick);
    void unschedule(const std::string& name);
    bool isScheduled(const std::string& name) const;

    void clear();
    bool isIdle() const { return runs.empty() && timers.empty() && !updates && !updatesAlways; }

    void stepActions(float dt, uint64_t step);
    void stepUpdate(float dt);
    void stepTimers(float dt, uint64_t step);

    bool updates = false, updatesAlways = false, paused = false;
    bool listed = false;  // among the stage's busy nodes

private:
    struct Run {
        Handle<Action> action;
        uint64_t addedAt;
        bool started = false, stopped = false;
    };
    struct Timer {
        std::string name;
        float interval;
        bool repeats;
        std::function<void(float)> tick;
        uint64_t addedAt;
        float elapsed = 0;
        bool stopped = false;
    };
    bool isLive() const;
    void sweep();

    Node& node;
    std::list<Run> runs;
    std::list<Timer> timers;
    bool stepping = false;
};

// Sums of sixtieths miss round durations by a hair; without this, 0.5 s would often take 31 steps.
inline constexpr float kTimeSlack = 1e-4f;

}  // namespace engine
