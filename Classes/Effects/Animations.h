#pragma once

#include "engine/actions/Actions.h"

// The frames that `pattern`, with one %i, names for 0 to count - 1.
engine::Action* framesOnce(const char* pattern, int count, float secondsPerFrame);
engine::Action* framesForever(const char* pattern, int count, float secondsPerFrame);

// These two are seen on the map and under the bat alike.
engine::Action* iceCrackFrames();
engine::Action* tornadoCrackFrames();

// Keeps an action that all objects of a class share, until the game ends.
void shareAction(engine::Handle<engine::Action>& slot, engine::Action* action);
