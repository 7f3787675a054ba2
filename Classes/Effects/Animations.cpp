/*
 * Builds frame animations from numbered file names and keeps shared actions alive between uses.
 */
#include "Classes/Effects/Animations.h"

#include "engine/base/Lifetime.h"

using namespace engine;

Action* framesOnce(const char* pattern, int count, float secondsPerFrame) {
    return act::animate(frames().series(pattern, count), secondsPerFrame);
}

Action* framesForever(const char* pattern, int count, float secondsPerFrame) {
    return act::forever(framesOnce(pattern, count, secondsPerFrame));
}

// Frames 0 to 6, spread evenly over 0.65 seconds.
Action* iceCrackFrames() { return framesOnce("ball_ice_crack_0%i.png", 7, 0.65f / 7); }

// Six frames at 15 a second last 0.4 seconds.
Action* tornadoCrackFrames() { return framesOnce("ball_tornado_crack_0%i.png", 6, 1.0f / 15); }

void shareAction(Handle<Action>& slot, Action* action) {
    slot = action;
    // The slot is captured by reference, so it must still exist at shut-down, as a static does.
    atShutDown([&slot] { slot = nullptr; });
}
