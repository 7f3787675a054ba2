// Measures how hard the levels are.

#include <algorithm>
#include <cstdio>
#include <map>

#include "tests/playtest/Attempt.h"
#include "tests/playtest/Commands.h"

namespace {

using Attempts = std::vector<Attempt>;

// Takes the attempts by value, so sorting leaves the caller's order alone. An even count gives the
// upper of the two middle values: for 10, 20, 30, 40 the index is 4 / 2 = 2, hence 30. No attempts
// give 0.
int median(Attempts attempts, int Attempt::*figure) {
    std::ranges::sort(attempts, {}, figure);
    return attempts.empty() ? 0 : attempts[attempts.size() / 2].*figure;
}

// The medians are those of the wins, or of all runs where none was won, as in endless play.
void printSummaries(const Attempts& attempts) {
    // The map puts the rows in ascending level order, and a level enters it only with its first
    // attempt, so runs.front() below always exists.
    std::map<int, Attempts> byLevel;
    for (const Attempt& attempt : attempts) byLevel[attempt.level].push_back(attempt);
    std::puts("level,mission,runs,wins,three_stars,median_score,median_shots_left");
    for (const auto& [level, runs] : byLevel) {
        Attempts wins = runs;
        std::erase_if(wins, [](const Attempt& attempt) { return attempt.stars == 0; });
        // Where no run was won, the score's median falls back to all runs, but that of the shots
        // left is taken from the empty wins and prints 0.
        std::printf("%i,%i,%zu,%zu,%ti,%i,%i\n", level, runs.front().mission, runs.size(), wins.size(),
                    std::ranges::count(wins, 3, &Attempt::stars), median(wins.empty() ? runs : wins, &Attempt::score),
                    median(wins, &Attempt::left));
    }
}

void printEach(const Attempts& attempts) {
    std::puts("level,mission,seed,fulfilled,stars,score,left,seconds,multipliers,bands,bats,hatchlings,deliveries");
    for (const Attempt& run : attempts) {
        std::printf("%i,%i,%i,%i,%i,%i,%i,%.0f,%i,%i,%i,%i,%i\n", run.level, run.mission, run.seed, run.fulfilled,
                    run.stars, run.score, run.left, run.seconds, run.multipliers, run.bands, run.bats, run.hatchlings,
                    run.deliveries);
    }
}

}  // namespace

bool runLevels(Arguments& arguments) {
    Runner runner(arguments);
    const int runs = arguments.number("--runs", 100, 1), firstSeed = arguments.number("--seed", 1);
    const Bot::Style style = arguments.flag("--careless") ? Bot::Style::Careless : Bot::Style::Careful;
    const bool each = arguments.flag("--each");
    const std::vector<int> levels = chosenLevels(arguments);
    arguments.finish();

    LaunchedGame game;
    std::vector<Runner::Job> jobs;
    for (int level : levels) {
        // Each level gets the same seeds: --seed 5 --runs 3 plays 5, 6 and 7 on every one.
        for (int run = 0; run < runs; ++run) jobs.push_back(game.attemptJob(level, firstSeed + run, style));
    }
    Attempts attempts;
    for (const auto& result : runner.run(jobs)) {
        // A job without a result is left out, so the runs column can show fewer than --runs.
        if (result) attempts.push_back(unpack<Attempt>(*result));
    }
    each ? printEach(attempts) : printSummaries(attempts);
    return !runner.anyFailed();
}
