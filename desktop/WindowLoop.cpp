#include "desktop/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace {
// A signal does not always break off the wait for an event, so a minimised game looks up now and then.
constexpr int kNapMilliseconds = 500;
// The game's, for which the overlays are drawn.
constexpr Size kDesign{576, 1024};

bool isCloseRequested() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return true;
    }
    return false;
}
}  // namespace

WindowLoop::WindowLoop(Application& application, SdlDisplay& display, StandInHost& standIn)
    : game(application), window(display), host(standIn) {
    // The click that brings the window to the front is a touch too, and Escape is not for an input method.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
}

void WindowLoop::run() {
    // The first step loads the sounds, so the splash is shown before it.
    draw();
    logLine("desktop: the first frame is shown");
    while (!stage().isQuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        setInBackground(isMinimised() || host.holdsGame());
        if (isMinimised()) {
            SDL_WaitEventTimeout(nullptr, kNapMilliseconds);
            lastFrame = Clock::now();
            continue;
        }
        advance();
        draw();
        waitForNextFrame();
    }
}

void WindowLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return stage().requestQuit();
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) host.touchBegan(touchAt(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) stage().touchMoved(touchAt(event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) host.touchEnded(touchAt(event.button.x, event.button.y));
            return;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) host.backPressed();
            return;
    }
}

Touch WindowLoop::touchAt(int x, int y) const { return {0, window.toDesign(x, y, stage().size())}; }

bool WindowLoop::isMinimised() const {
    return SDL_GetWindowFlags(window.sdlWindow()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void WindowLoop::setInBackground(bool held) {
    if (std::exchange(inBackground, held) == held) return;
    logLine("desktop: the game is in the %s", held ? "background" : "foreground");
    held ? game.enterBackground() : game.enterForeground();
}

void WindowLoop::advance() {
    const Clock::time_point now = Clock::now();
    const float seconds = std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
    const bool wasChangingScene = stage().isChangingScene();
    host.advance(seconds);
    stage().advance(seconds);
    if (wasChangingScene && !stage().isChangingScene()) logLine("desktop: the new scene takes input");
}

void WindowLoop::draw() {
    window.draw(stage().buildDrawList(host.overlay()));
    window.present();
}

// A display that waits for its refresh has used the time up already. One that does not, or is faster than the game
// steps, would otherwise be shown the same picture over and over.
void WindowLoop::waitForNextFrame() {
    const auto interval = std::chrono::round<Clock::duration>(std::chrono::duration<float>(stage().stepInterval()));
    nextFrame = std::max(nextFrame + interval, Clock::now());
    std::this_thread::sleep_until(nextFrame);
}

void showNoticeAlone(SdlDisplay& window, const std::string& frameName) {
    using Clock = std::chrono::steady_clock;
    stage().fitDesignToWidth(kDesign);
    const Handle<Notice> notice = make<LoneNotice>(frameName);
    const Clock::time_point shownAt = Clock::now();
    for (float seconds = 0; seconds < notice->duration() && !isCloseRequested();
         seconds = std::chrono::duration<float>(Clock::now() - shownAt).count()) {
        notice->pose(seconds);
        window.draw(stage().buildDrawList(notice.get()));
        window.present();
        if (seconds == 0) logLine("desktop: a notice is shown alone");
        std::this_thread::sleep_for(std::chrono::duration<float>(stage().stepInterval()));
    }
}
