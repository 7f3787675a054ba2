#include <cstdio>
#include <cstdlib>

#include "android/LoadHook.h"
#include "desktop/FolderLock.h"
#include "desktop/Options.h"
#include "desktop/WindowLoop.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"

using namespace engine;

namespace {

constexpr int kExitUsage = 2;

void logWarningsOnly() {
    // The capture copies the present sink before the assignment replaces it; looking
    // platform().log up inside the lambda would make it call itself without end.
    platform().log = [write = platform().log](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning) write(level, line);
    };
}

// The window comes first, so that a start without a display touches no folder.
int play(const Options& options) {
    returnLargeBlocksToTheSystem();
    if (!options.verbose) logWarningsOnly();
    loadVossary();
    Application& game = *Application::current();

    openWindow({"Vossary", game.contextAttributes(), options.frame});
    // The cast is unchecked, so openWindow must have put an SdlDisplay in place by now.
    auto& window = static_cast<SdlDisplay&>(*platform().display);
    if (const auto icon = Image::decode(readFile("icon.png").value_or(""))) window.setIcon(*icon);

    // Two games on one record would each write over what the other has saved. The first plays on untouched.
    if (!holdForThisProcess(writableFolder())) {
        std::fprintf(stderr, "Vossary is already running with the progress in %s\n", writableFolder().c_str());
        showNoticeAlone(window, "desktop_notice_running.png");
        return EXIT_FAILURE;
    }
    // The host has to be in place before launch, because the game may call it while it starts.
    StandInHost& host = StandInHost::install();
    game.launch();
    WindowLoop(game, window, host).run();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int count, char** arguments) {
    int status = EXIT_SUCCESS;
    try {
        const Options options = parseOptions({arguments + 1, arguments + count});
        if (options.help) {
            std::fputs(helpText().c_str(), stdout);
        } else {
            status = play(options);
        }
    } catch (const UsageError& error) {
        std::fprintf(stderr, "vossary: %s (try --help)\n", error.what());
        status = kExitUsage;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "Vossary cannot run: %s\n", error.what());
        status = EXIT_FAILURE;
    }
    // Reached after help, play and the failures caught above alike; the window loop is gone by
    // then.
    shutDown();
    return status;
}
