// Proves that every level can be won. Any change to the rules deals every seed a different game, so the proof is not
// tied to one seed: a level that is won one time in five is lost in all of sixty tries less than twice in a million.

#include <cstdio>

#include "tests/playtest/Attempt.h"
#include "tests/playtest/Commands.h"

bool runWinnable(Arguments& arguments) {
    Runner runner(arguments);
    const int tries = arguments.number("--tries", 60, 1), firstSeed = arguments.number("--seed", 1);
    std::vector<int> unwon = chosenLevels(arguments);
    arguments.finish();

    LaunchedGame game;
    for (int seed = firstSeed; seed < firstSeed + tries && !unwon.empty() && !runner.anyFailed(); ++seed) {
        std::vector<Runner::Job> jobs;
        for (int level : unwon) jobs.push_back(game.attemptJob(level, seed, Bot::Style::Careful));
        for (const auto& result : runner.run(jobs)) {
            const Attempt attempt = result ? unpack<Attempt>(*result) : Attempt{};
            if (attempt.stars == 0) continue;
            std::printf("level %i is won from seed %i\n", attempt.level, seed);
            std::erase(unwon, attempt.level);
        }
    }
    for (int level : unwon) std::fprintf(stderr, "level %i was not won\n", level);
    return unwon.empty();
}
