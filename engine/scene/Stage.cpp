/*
 * Turns real time into fixed steps, and in each step runs the polls, the busy nodes and then any
 * scene change. Input reaches the current scene only while the stage is neither suspended nor
 * changing scenes. A replacement waits in `incoming` until the step's scene change puts it on, so
 * the scene is not swapped while its nodes are being stepped. Drawing is separate: it flattens the
 * current scene, then the fade, then the host's overlay.
 */
#include "engine/scene/Stage.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Lifetime.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Agenda.h"

namespace engine {
namespace {
// A display near the step rate gets exactly one step a frame, where its jitter would give now none and now two.
constexpr float kSnapShare = 0.05f;
}  // namespace

void Stage::fitDesignToWidth(Size design) {
    // A frame of 720 by 1280 with a design width of 576 gives a window of 576 by 1024.
    const Size frame = platform().display->frameSize();
    window = {design.width, std::round(frame.height * design.width / frame.width)};
}

void Stage::start(Scene* first) { show(first); }

void Stage::replace(Scene* next, float fadeSeconds) {
    // A scene that was still waiting is given up without ever having been shown, and the fade
    // starts again from zero.
    if (incoming) incoming->dropPlans();
    incoming = next;
    fadeDuration = fadeSeconds;
    fadeTime = 0;
    dropElapsedTime = true;
}

void Stage::show(Scene* next) {
    // Touches are cancelled while the old scene is still current and on stage.
    input.cancelTouches();
    if (current) {
        current->leaveStage();
        current->dropPlans();
    }
    current = next;
    if (current) current->enterStage();
    dropElapsedTime = true;
}

void Stage::suspend() {
    suspended = true;
    input.cancelTouches();
}

void Stage::resume() {
    suspended = false;
    dropElapsedTime = true;
}

void Stage::touchBegan(const Touch& touch) {
    if (takesInput()) input.touchBegan(*current, touch);
}

void Stage::touchMoved(const Touch& touch) {
    if (takesInput()) input.touchMoved(touch);
}

void Stage::touchEnded(const Touch& touch) {
    if (takesInput()) input.touchEnded(touch);
}

void Stage::keyReleased(int code) {
    if (takesInput()) Input::keyReleased(*current, code);
}

int Stage::advance(float realSeconds) {
    if (suspended) return 0;
    // The time that a load or the background took is not the game's.
    if (std::exchange(dropElapsedTime, false) || std::abs(realSeconds - interval) < interval * kSnapShare) {
        realSeconds = interval;
    }
    // At 1/60 s a step, 40 ms runs two steps and leaves about 6.7 ms owed. The cap drops whatever
    // exceeds four steps, so a long stall is not caught up.
    owedTime = std::min(owedTime + realSeconds, interval * kMaxStepsPerFrame);
    int taken = 0;
    for (; owedTime >= interval - kTimeSlack; owedTime -= interval, ++taken) step();
    return taken;
}

void Stage::step() {
    if (suspended) return;
    ++steps;
    textures().deliverFinishedLoad();
    for (size_t i = 0; i < polls.size(); ++i) polls[i]();
    stepNodes();
    stepSceneChange();
    // `listed` mirrors membership of this list, so both change together. This comes after the
    // scene change, so nodes that it took off the stage go in the same step.
    std::erase_if(busy, [](Node* node) {
        node->agenda->listed = node->onStage && !node->agenda->isIdle();
        return !node->agenda->listed;
    });
    releaseUnkeptObjects();
}

void Stage::keepBusy(Node& node) { busy.emplace_back(&node); }

// Nodes that become busy meanwhile are added behind `count`, and wait for the next step.
void Stage::stepNodes() {
    // All actions run before any update, and all updates before any timer. Indexes stay good when
    // a callback makes the vector grow, where iterators would not.
    const size_t count = busy.size();
    for (size_t i = 0; i < count; ++i) busy[i]->agenda->stepActions(interval, steps);
    for (size_t i = 0; i < count; ++i) busy[i]->agenda->stepUpdate(interval);
    for (size_t i = 0; i < count; ++i) busy[i]->agenda->stepTimers(interval, steps);
}

void Stage::stepSceneChange() {
    if (!isChangingScene()) return;
    input.cancelTouches();
    // The time lands exactly on the duration, which ends the change. Without a fade both are 0, so
    // the new scene is shown in this very step; with a fade of 1 s it is shown at 0.5 s.
    fadeTime = fadeTime + interval >= fadeDuration - kTimeSlack ? fadeDuration : fadeTime + interval;
    if (incoming && fadeTime >= fadeDuration / 2 - kTimeSlack) show(std::exchange(incoming, nullptr));
}

const DrawList& Stage::buildDrawList(Node* overlay) {
    drawList.reset(window);
    if (current) current->flatten(drawList, {});
    if (fadeTime < fadeDuration) {
        // The black goes from 0 at the start to 1 at half time and back: three quarters through,
        // it is 0.5.
        drawList.add(nullptr, drawList.clip, {}, {}, kBlack.faded(1 - std::abs(2 * fadeTime / fadeDuration - 1)));
    }
    if (overlay && overlay->isVisible()) overlay->flatten(drawList, {});
    if (statistics && (steps - statisticsAt) * interval >= 1) {
        statisticsAt = steps;
        logLine("%zu draw calls, %zu quads", drawList.batches.size(), drawList.vertices.size() / 4);
    }
    return drawList;
}

void Stage::close() {
    if (incoming) std::exchange(incoming, nullptr)->dropPlans();
    show(nullptr);
    for (Node* node : std::exchange(busy, {})) node->agenda->listed = false;
}

Stage& stage() {
    static Stage* instance = nullptr;
    return *lazyInstance(instance);
}

}  // namespace engine
