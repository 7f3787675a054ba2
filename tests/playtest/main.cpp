/*
 * Picks a playtest command by the first word of the command line and gives that command the words
 * after it. One table binds a name to its help text and its function, so the lookup and the usage
 * text read the same rows. What the function returns becomes the exit status, and exceptions that
 * reach the top are turned into a message on stderr and a status of their own.
 */
#include <algorithm>
#include <cstdio>
#include <string_view>

#include "tests/playtest/Commands.h"

namespace {

struct Command {
    const char *name, *arguments, *purpose;
    bool (*run)(Arguments&);
};

// A new row here is enough for a command to be both found and listed in the usage text.
constexpr Command kCommands[] = {
    {"levels", "[--runs N] [--seed S] [--careless] [--each] [--jobs N] [FIRST [LAST]]",
     "The bot plays levels; prints CSV, a line for each level or for --each run. Level 0 is endless play.", runLevels},
    {"winnable", "[--tries N] [--seed S] [--jobs N] [FIRST [LAST]]",
     "The bot plays each level, seed after seed, until it has won it.", runWinnable},
    {"tour", "[--frame WxH] DIR", "Saves a picture of every scene, board, lesson and mission into DIR.", runTour},
    {"campaign",
     "[--seed S] [--wins N] [--kills | --faults [--kind WORD] [--every K | --call C] [--after-win W] | --room KB] "
     "[--jobs N]",
     "The bot plays one new record from the first launch to the win of the last level, or of level N, through the "
     "menus; --kills plays it again killed at each write to the record in turn, and checks what each kill leaves; "
     "--faults plays it again, killed and launched again before the third level, with one call to the record failing "
     "once: each kind of fault (or the one that --kind names: io, full, landed, lock, open, descriptors, read) at each "
     "call of its kind in turn (or every K-th, or the C-th alone, or only those after the win of level W), and --room "
     "with only so many KB of disk; both check that the end leaves the record of a play without the fault, and "
     "--faults that saving was never turned off.",
     runCampaign},
    {"bench", "[--rounds N] [--trips N]",
     "Times the game against what it stands on, and weighs its memory; prints a name and a figure a line.", runBench},
    {"monkey", "[--seed S] [--seeds K] [--events N] [--twice] [--brief] [--jobs N]",
     "Plays the whole game at random from the splash, K seeds from S, and prints how often it reached each scene, "
     "board and mission; --twice plays each seed again to see that it goes the same way, and a --brief run need "
     "not reach them all.",
     runMonkey},
};

// Differs from EXIT_FAILURE, so that a script can tell a mistyped command line from a run that
// failed.
constexpr int kBadUsage = 2;

}  // namespace

int main(int count, char** words) {
    // Handlers are tried in order, so the one for UsageError stands before the general one. A
    // UsageError thrown inside a command's own function also ends there and prints the usage.
    try {
        if (count < 2) throw UsageError("a command is needed");
        // The string_view makes this compare characters; two plain char pointers would be compared
        // by address and not match.
        const auto command = std::ranges::find(kCommands, std::string_view(words[1]), &Command::name);
        if (command == std::end(kCommands)) throw UsageError(std::string("there is no command ") + words[1]);
        // With nothing after the command name the two pointers are equal, and the range is empty.
        Arguments arguments({words + 2, words + count});
        return command->run(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const UsageError& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        for (const Command& command : kCommands) {
            std::fprintf(stderr, "\nplaytest %s %s\n    %s\n", command.name, command.arguments, command.purpose);
        }
        return kBadUsage;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
