#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Display.h"
#include "engine/platform/Host.h"
#include "engine/platform/Transport.h"
#include "engine/platform/WallClock.h"

namespace engine {

// Everything outside the game that it touches. A host or a test replaces what it wants before the launch.
struct Platform {
    Platform();

    std::unique_ptr<Display> display;  // none until a window is opened
    std::unique_ptr<Audio> audio;      // the sound card's when first asked for
    std::unique_ptr<WallClock> clock;
    std::unique_ptr<Host> host;            // none: every call is to a missing method
    std::unique_ptr<Transport> transport;  // the real network when first needed
    std::function<void(LogLevel, const std::string&)> log;

    std::string assetFolder;  // "assets" beside the library
    // Where progress is kept, ending in a slash. Unset: the user's data folder. Empty: nothing is kept.
    std::optional<std::string> dataFolder;
};

Platform& platform();
void resetPlatform();

Audio& audio();
WallClock& wallClock();
const std::string& writableFolder();
// True when XDG_DATA_HOME names an absolute folder; otherwise the user's data folder is ~/.local/share.
bool hasUsableDataHome();

// The one place where the host is called. True only when a boolean method answers true.
bool callHost(const HostCall& call);

// Left alone, the allocator learns from the first decoded sheet to keep blocks of that size, and the memory of every
// picture stays with the process long after its upload. A host calls this before anything is loaded.
void returnLargeBlocksToTheSystem();

// Opens a window and makes it the platform's display. Throws DisplayError when there can be none.
void openWindow(const WindowSettings& settings);

}  // namespace engine
