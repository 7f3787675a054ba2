#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes/Core/AppDelegate.h"
#include "engine/Engine.h"
#include "tests/support/Fakes.h"
#include "tests/support/TemporaryFolder.h"

struct DeviceOptions {
    engine::Size frame{576, 1024};
    uint64_t seed = 1;            // of the random numbers and the clock: the same seed gives the same run
    std::string dataFolder = "";  // ending in a slash; empty keeps progress in memory
    bool pixels = false;          // really draw, with no screen, so that screenshot() works
};

// A phone for the game to run on, whose clock, sound and host are in the test's hands. One exists at a time, and its
// end is the end of the program: the next Device is a new launch.
class Device {
public:
    explicit Device(const DeviceOptions& options = {});
    Device(const Device&) = delete;
    ~Device();

    // Sets the random numbers and the clock as DeviceOptions::seed does.
    void reseed(uint64_t seed);
    // The real start, at the splash.
    void launch() { app.launch(); }
    // The start without a scene, but with the art that the home menu would have registered.
    void launchWithoutMenus();
    // Puts a scene on the stage, whether or not one is running.
    void show(engine::Scene* scene);
    // This content takes the place of the asset of that name.
    void replaceAsset(const std::string& name, const std::string& content) { overrides.write(name, content); }

    void step();
    void wait(float seconds);
    // Steps until the condition holds; false when it still does not after `seconds`.
    bool waitUntil(const std::function<bool()>& condition, float seconds = 60);

    // Each of these is followed by one step.
    void tap(engine::Vec2 point);
    void tap(const engine::Node* node) { tap(node->worldBox().centre()); }
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.3f);
    void pressBack();

    // The layer of the running scene, if it is a T.
    template <class T>
    T* layer() const {
        const engine::Scene* scene = engine::stage().scene();
        return scene && !scene->children().empty() ? dynamic_cast<T*>(scene->children().front().get()) : nullptr;
    }
    // Every node that is shown, in drawing order.
    std::vector<engine::Node*> shownNodes() const;
    // The topmost sprite or button that shows this frame; null when the player sees none.
    engine::Sprite* shown(const std::string& frameName) const;
    // The topmost button with this tag that can be pressed; null when there is none.
    engine::Button* button(int tag) const;
    // Taps that button, and throws when there is none.
    void press(int tag);
    bool showsText(const std::string& text) const;

    void screenshot(const std::string& path);

    AppDelegate app;
    SetClock* clock;  // runs with the game; set `now` to make it jump
    RecordingAudio* audio;
    RecordingHost* host;
    std::vector<std::string> logLines, warnings;

private:
    bool drawsPixels;
    TemporaryFolder overrides;
};
