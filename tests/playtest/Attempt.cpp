/*
 * Plays one seeded level with the bot and sums it up as an Attempt. A poll on the stage gathers
 * what passes during play, and the rest is read from the game once the bot is done. attemptJob()
 * wraps this for the runner, and chosenLevels() reads the range of levels from the command's
 * words.
 */
#include "tests/playtest/Attempt.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "Classes/Objects/BabyDragonCarrayBall.h"
#include "Classes/Objects/Bat.h"

using namespace engine;

namespace {

constexpr int kLastLevel = 100;

// Counts how often something comes about.
struct Occurrences {
    // Counts only the change from false to true: false, true, true, false, true makes 2.
    void note(bool now) {
        count += now && !before;
        before = now;
    }

    int count = 0;
    bool before = false;
};

}  // namespace

LaunchedGame::LaunchedGame() { ScreenGameplay::create(1, 1, 0); }

Attempt LaunchedGame::attempt(int level, int seed, Bot::Style style) {
    Attempt result{.level = level, .seed = seed};
    Occurrences multipliers, bats, hatchlings;
    std::set<int> bands;

    game.reseed(seed);
    game.open(level);
    result.mission = game->scene.getTypeMission();
    stage().addPoll([&] {
        if (game->gameState == kState_Playing && !result.fulfilled) result.seconds += stage().stepInterval();
        // Taken once, at the first poll that finds the mission fulfilled, so later play changes
        // neither this nor the seconds.
        if (game->variableUtility.levelFinished && !result.fulfilled) {
            result.fulfilled = true;
            result.left = result.mission == kMission_Timer ? game->timeRemain : game->numberRemainBall;
        }
        multipliers.note(game->variableUtilityEndless.multiplierTimeLeft > 0);
        bats.note(game->bat->isFlying());
        hatchlings.note(game->babyDragonCarrayBall->isFlying());
        // A band that requires no score is not counted, and the set keeps one entry for a band
        // seen at many polls.
        if (const int from = game->variableUtilityEndless.skillBand.requiredScore) bands.insert(from);
    });
    // The seed fills the upper 32 bits and the level the lower ones, so each pair gives the bot a
    // number of its own.
    const bool won = Bot(game, static_cast<uint64_t>(seed) << 32 | level, style).play() == kState_GameWin;
    if (!game.warnings.empty()) throw std::runtime_error(game.warnings.front());

    result.fulfilled |= won;
    result.stars = won ? game->starsEarned() : 0;
    result.score = game.score();
    result.multipliers = multipliers.count;
    result.bands = std::ssize(bands);
    result.bats = bats.count;
    result.hatchlings = hatchlings.count;
    result.deliveries = std::ranges::count_if(game->variableUtilityEndless.objectUnlocks, &TYPEBALL_OBJECT::unlocked);
    return result;
}

// The job is named by the command that plays this one attempt again. Its function keeps a pointer
// to this object, which must outlive the run.
Runner::Job LaunchedGame::attemptJob(int level, int seed, Bot::Style style) {
    const char* careless = style == Bot::Style::Careless ? " --careless" : "";
    return {format("playtest levels --runs 1 --seed %i%s %i", seed, careless, level),
            [=, this] { return pack(attempt(level, seed, style)); }};
}

std::vector<int> chosenLevels(Arguments& arguments) {
    const std::optional<int> named = arguments.nextNumber();
    // No words give 1 to 100, "5" gives 5 alone, and "5 9" gives 5 to 9. Level 0 has to be named.
    const int first = named.value_or(1), last = arguments.nextNumber().value_or(named.value_or(kLastLevel));
    if (first > last || last > kLastLevel) throw UsageError(format("the levels run from 0 to %i", kLastLevel));
    std::vector<int> levels(last - first + 1);
    std::iota(levels.begin(), levels.end(), first);
    return levels;
}
