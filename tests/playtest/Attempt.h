#pragma once

#include "tests/playtest/Bot.h"
#include "tests/playtest/Runner.h"
#include "tests/support/Game.h"

// One go of the bot at a level, on a newly launched game.
struct Attempt {
    int level = 0, seed = 0;
    MISSION mission = kMission_Endless;
    bool fulfilled = false;  // the mission was; that is no win without the first star
    int stars = 0;           // 0 when it was lost
    int score = 0;
    int left = 0;       // shots, or seconds of a timer, when the mission was fulfilled
    float seconds = 0;  // of play

    // What an endless run met.
    int multipliers = 0;  // that fell into a hole
    int bands = 0;
    int bats = 0, hatchlings = 0;  // flights
    int deliveries = 0;            // by the bat
};

// Loading takes longer than playing, so the game is launched once, here, and every job's process inherits it.
class LaunchedGame {
public:
    LaunchedGame();

    // Its result is a packed Attempt. Anything the game warns of makes it fail.
    Runner::Job attemptJob(int level, int seed, Bot::Style style);

private:
    Attempt attempt(int level, int seed, Bot::Style style);

    Game game{GameOptions{.tools = 0}};
};

// Takes "[FIRST [LAST]]": every level of the world, that one, or those from one to the other.
std::vector<int> chosenLevels(Arguments& arguments);
