/*
 * Turns the command line into Options and writes the help text. Arguments are read from left to
 * right, and the first one not understood throws UsageError, even after --help, which only sets a
 * flag. A later --frame replaces an earlier one.
 */
#include "desktop/Options.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace {

constexpr int kNarrowestFrame = 240;
// Height over width: the scenes are laid out for anything from a tablet to the tallest phone.
constexpr double kSquattest = 4.0 / 3, kTallest = 21.0 / 9;

// A format string: helpText fills in the %s, and any other percent sign would have to be doubled.
constexpr const char* kHelp = R"(Vossary, a ball-shooter puzzle.

Usage: vossary [--frame WxH] [--verbose] [--help]
  --frame WxH  play on a screen of this shape, from 3:4 to 9:21 (576x1024 if not given)
  --verbose    log what the game does, not only what goes wrong
  --help       show this text

How to play
  Hold the left mouse button above the cannon to aim, and let go to shoot. Three or more
  balls of one colour burst, and whatever hung from them drops into the pots for points.
  Click the arrows beside the cannon to swap your two balls, or a tool in the tray to use it.
  Escape pauses or goes back. Closing the window ends the game.

Progress is saved as you play, in
  %s/Vossary/
)";

engine::Size parseFrame(const std::string& text) {
    int width = 0, height = 0;
    char rest = 0;
    // Four digits at most keep the numbers small, and the %c catches anything left over:
    // "576x1024p" gives 3 matches and is refused.
    if (std::sscanf(text.c_str(), "%4dx%4d%c", &width, &height, &rest) != 2) {
        throw UsageError("--frame takes a size such as 1080x2400");
    }
    // The 1 allows for rounding to whole pixels: at width 577 the tallest is 1346.33, so 1347
    // passes and 1348 does not.
    if (width < kNarrowestFrame || height + 1 < width * kSquattest || height - 1 > width * kTallest) {
        throw UsageError(
            engine::format("the frame must be upright, from 3:4 to 9:21, and at least %i wide", kNarrowestFrame));
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--help") {
            options.help = true;
        } else if (arguments[i] == "--verbose") {
            options.verbose = true;
        } else if (arguments[i] == "--frame") {
            // Steps over the value as well; if there is none, the empty text is refused by
            // parseFrame.
            options.frame = parseFrame(++i < arguments.size() ? arguments[i] : "");
        } else {
            throw UsageError("unknown option " + arguments[i]);
        }
    }
    return options;
}

// The folder is worked out here, as asking the engine for it would create it.
std::string helpText() {
    return engine::format(kHelp, engine::hasUsableDataHome() ? std::getenv("XDG_DATA_HOME") : "~/.local/share");
}
