#pragma once

#include <chrono>
#include <string>

#include "desktop/StandInHost.h"
#include "engine/platform/Application.h"
#include "engine/sdl/SdlDisplay.h"

union SDL_Event;

// Feeds a launched game with the window's input and the passing time, and draws it.
class WindowLoop {
public:
    WindowLoop(engine::Application& application, engine::SdlDisplay& display, StandInHost& standIn);

    // Returns when the window is closed, the process is told to end, or the game asks to.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void handle(const SDL_Event& event);
    engine::Touch touchAt(int x, int y) const;
    bool isMinimised() const;
    void setInBackground(bool held);
    void advance();
    void draw();
    void waitForNextFrame();

    engine::Application& game;
    engine::SdlDisplay& window;
    StandInHost& host;
    Clock::time_point lastFrame = Clock::now(), nextFrame = lastFrame;
    bool inBackground = false;
};

// For a game that cannot run: shows one notice alone in the window until it has gone by or the window is closed.
void showNoticeAlone(engine::SdlDisplay& display, const std::string& frameName);
