#include "tests/support/Device.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cmath>
#include <ranges>

#include "Classes/Core/SharedArt.h"
#include "engine/data/Files.h"
#include "engine/sdl/SdlDisplay.h"

using namespace engine;

#if defined(__SANITIZE_ADDRESS__)
// The leak checker follows the thread-local blocks that libraries make when they are loaded late, and the GL driver's
// can leave it a stale entry that it stumbles over when the test ends. Without that, what only such a block holds is
// reported as lost, so nothing that leaks goes unseen. Options given in ASAN_OPTIONS come after these.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace {

constexpr double kFirstLaunchTime = 1'750'000'000;

template <class Fake, class Seam>
Fake* install(std::unique_ptr<Seam>& seam) {
    seam = std::make_unique<Fake>();
    return static_cast<Fake*>(seam.get());
}

void collectShown(Node* node, std::vector<Node*>& shown) {
    if (!node || !node->isVisible()) return;
    shown.push_back(node);
    for (Node* child : node->children()) collectShown(child, shown);
}

template <class T, class Test>
T* topmost(const std::vector<Node*>& nodes, Test test) {
    for (Node* node : nodes | std::views::reverse) {
        if (auto* candidate = dynamic_cast<T*>(node); candidate && test(*candidate)) return candidate;
    }
    return nullptr;
}

// The GL driver is unloaded when the window closes, and the leak checker would then take whatever the driver keeps
// for its lifetime as lost. Pinning every library that is loaded keeps those allocations in sight.
void keepLibrariesLoaded() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (*info->dlpi_name) static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

int stepsIn(float seconds) { return static_cast<int>(std::lround(seconds / stage().stepInterval())); }

}  // namespace

Device::Device(const DeviceOptions& options)
    : clock(install<SetClock>(platform().clock)),
      audio(install<RecordingAudio>(platform().audio)),
      host(install<RecordingHost>(platform().host)) {
    platform().log = [this](LogLevel level, const std::string& line) {
        (level == LogLevel::Warning ? warnings : logLines).push_back(line);
    };
    platform().dataFolder = options.dataFolder;
    reseed(options.seed);
    addOverridePath(overrides.path);
    if (options.pixels) {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        openWindow({"Vossary", app.contextAttributes(), options.frame, false});
        keepLibrariesLoaded();
    } else {
        platform().display = std::make_unique<Display>(options.frame);
    }
}

Device::~Device() { shutDown(); }

void Device::reseed(uint64_t seed) {
    clock->now = kFirstLaunchTime + static_cast<double>(seed % 100'000 * 1009);
    sharedRandom() = Random(seed);
    srand48(static_cast<long>(seed));
}

void Device::launchWithoutMenus() {
    app.prepare();
    setSheetKey();
    registerHomeArt();
}

void Device::show(Scene* scene) {
    if (!stage().scene()) return stage().start(scene);
    stage().replace(scene);
    step();
}

void Device::step() {
    clock->now += stage().stepInterval();
    stage().step();
}

void Device::wait(float seconds) {
    for (int i = stepsIn(seconds); i > 0; --i) step();
}

bool Device::waitUntil(const std::function<bool()>& condition, float seconds) {
    for (int i = stepsIn(seconds); !condition(); --i) {
        if (i == 0) return false;
        step();
    }
    return true;
}

void Device::tap(Vec2 point) { drag(point, point, 0); }

void Device::drag(Vec2 from, Vec2 to, float seconds) {
    stage().touchBegan({0, from});
    for (int i = 1, count = stepsIn(seconds); i <= count; ++i) {
        stage().touchMoved({0, from + (to - from) * (static_cast<float>(i) / count)});
        step();
    }
    stage().touchEnded({0, to});
    step();
}

void Device::pressBack() {
    stage().keyReleased(kKeyBack);
    step();
}

std::vector<Node*> Device::shownNodes() const {
    std::vector<Node*> nodes;
    collectShown(stage().scene(), nodes);
    return nodes;
}

Sprite* Device::shown(const std::string& frameName) const {
    return topmost<Sprite>(shownNodes(), [&](const Sprite& sprite) { return sprite.frame()->name == frameName; });
}

Button* Device::button(int tag) const {
    return topmost<Button>(shownNodes(),
                           [&](const Button& button) { return button.tag() == tag && button.isReachable(); });
}

void Device::press(int tag) {
    const Button* found = button(tag);
    if (!found) throw std::runtime_error(format("no button with the tag %i can be pressed", tag));
    tap(found);
}

bool Device::showsText(const std::string& text) const {
    return topmost<Label>(shownNodes(), [&](const Label& label) { return label.text() == text; });
}

void Device::screenshot(const std::string& path) {
    auto& display = dynamic_cast<SdlDisplay&>(*platform().display);
    display.draw(stage().buildDrawList());
    if (!display.capture().savePng(path)) throw std::runtime_error("cannot write " + path);
}
