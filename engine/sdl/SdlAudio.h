#pragma once

#include <memory>

#include "engine/platform/Audio.h"

namespace engine {

// Without a sound card this logs one line and gives the silent back end.
std::unique_ptr<Audio> openSoundCard();

}  // namespace engine
