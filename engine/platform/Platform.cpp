#include "engine/platform/Platform.h"

#include <SDL.h>
#include <dlfcn.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlDisplay.h"

namespace engine {
namespace {

constexpr int kLargeBlockBytes = 256 << 10;

std::string folderOfThisLibrary() {
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&resetPlatform), &library);
    std::error_code ignored;
    return std::filesystem::canonical(library.dli_fname, ignored).parent_path();
}

std::string userDataFolder() {
    // An empty or relative XDG_DATA_HOME is to be ignored, as if it were not set, but SDL would take it as it stands.
    if (!hasUsableDataHome()) unsetenv("XDG_DATA_HOME");
    const std::unique_ptr<char, decltype(&SDL_free)> folder{SDL_GetPrefPath("", VOSSARY_DATA_FOLDER_NAME), SDL_free};
    if (!folder) logWarning("Progress will not be saved: %s", SDL_GetError());
    return folder ? folder.get() : "";
}

}  // namespace

bool hasUsableDataHome() {
    const char* home = std::getenv("XDG_DATA_HOME");
    return home && *home == '/';
}

Application* Application::instance = nullptr;

void returnLargeBlocksToTheSystem() {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

// Read as seconds and nanoseconds: the standard clock's count of nanoseconds in 64 bits wraps round in April 2262.
int64_t WallClock::milliseconds() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

Platform::Platform()
    : clock(std::make_unique<WallClock>()),
      log([](LogLevel, const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }),
      assetFolder(folderOfThisLibrary() + "/assets") {}

// Never destroyed: a host that exits without shutDown() may still have textures on its display.
Platform& platform() {
    static auto* instance = new Platform;
    return *instance;
}

void resetPlatform() { platform() = Platform(); }

Audio& audio() {
    if (!platform().audio) platform().audio = openSoundCard();
    return *platform().audio;
}

WallClock& wallClock() { return *platform().clock; }

const std::string& writableFolder() {
    if (!platform().dataFolder) platform().dataFolder = userDataFolder();
    return *platform().dataFolder;
}

bool callHost(const HostCall& call) { return platform().host && platform().host->call(call); }

void openWindow(const WindowSettings& settings) { platform().display = std::make_unique<SdlDisplay>(settings); }

}  // namespace engine
