#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"

namespace engine {

// Shows one scene at a time and moves it on in fixed steps.
class Stage {
public:
    static constexpr int kMaxStepsPerFrame = 4;

    // The design width spans the display's frame; the height follows the frame's shape.
    void fitDesignToWidth(Size design);
    Size size() const { return window; }
    void setStepInterval(float seconds) { interval = seconds; }
    float stepInterval() const { return interval; }
    // Logs the draw calls and quads of a frame once a second.
    void setStatisticsShown(bool shown) { statistics = shown; }

    void start(Scene* first);
    // Takes effect at the end of the step; with a fade, through black. The old scene loses its actions and timers.
    void replace(Scene* next, float fadeSeconds = 0);
    Scene* scene() const { return current; }
    bool isChangingScene() const { return incoming || fadeTime < fadeDuration; }

    void suspend();
    void resume();
    void requestQuit() { quitting = true; }
    bool isQuitRequested() const { return quitting; }

    // For the host: input in design units, time, and the picture.
    void touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void cancelTouches() { input.cancelTouches(); }
    void keyReleased(int code);
    // Runs the steps that fit into the real time that has passed, and returns how many.
    int advance(float realSeconds);
    void step();
    uint64_t stepCount() const { return steps; }
    // The host may lay a tree of its own over the scene.
    const DrawList& buildDrawList(Node* overlay = nullptr);
    // Runs at the start of every step: for work that comes back from other threads.
    void addPoll(std::function<void()> poll) { polls.push_back(std::move(poll)); }

    void close();

private:
    friend class Node;
    void keepBusy(Node& node);
    void stepNodes();
    void stepSceneChange();
    void show(Scene* next);
    bool takesInput() const { return current && !suspended && !isChangingScene(); }

    Size window{576, 1024};
    float interval = 1.0f / 60, owedTime = 0;
    uint64_t steps = 0, statisticsAt = 0;
    bool suspended = false, quitting = false, statistics = true, dropElapsedTime = true;
    Handle<Scene> current, incoming;
    float fadeDuration = 0, fadeTime = 0;
    std::vector<Handle<Node>> busy;
    std::vector<std::function<void()>> polls;
    Input input;
    DrawList drawList;
};

Stage& stage();

}  // namespace engine
