#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/support/Device.h"
#include "tests/support/GameplayAccess.h"

// A board in text has a string to a row and a sign to a cell; spaces mean nothing, and short rows end in empty cells.
//   .  empty          1-5  colour slots     a-e  the same under ice
//   o  transparent    #    unseen blocker   @    tornado
//   K  black          I    immortal         R r  rock, cracked rock
//   =  row blast      B    bomb             C    change colour       M  make same colour
//   A  animal         N H E T W  the dragon's nail, head, heart, tail and wing
//   x y z  the multipliers x2, x4 and x8, which like `r` no level file can hold
using Rows = std::vector<std::string>;

// By default nothing but an empty top row or the last shot ends the level.
struct LevelRules {
    MISSION mission = kMission_RequiredScore;
    int shots = 20;
    int maxScore = 1'000'000;
    int animals = 1;
    int seconds = 60;
    int windowEnd = 0;  // 0 for the end of the rows
};

// The text of a level file.
std::string level(const Rows& board, const LevelRules& rules = {});
// A board as Game::board() writes it.
std::string rows(const Rows& board);

struct Slot {
    int number;
};
inline Slot slot(int number) { return {number}; }

struct GameOptions {
    int number = 3;  // that a level in text is played as; this one has no tutorial
    int tools = 3;   // in the record, of each kind
    DeviceOptions device = {};
};

// A device on which a level is being played, with its banner and its tutorial board out of the way.
class Game : public Device {
public:
    explicit Game(const std::string& levelFile, const GameOptions& options = {});
    // One of the game's own levels; 0 is an endless run.
    explicit Game(int levelNumber, const GameOptions& options = {});
    // No level yet, so that the record or the assets can be changed before start().
    explicit Game(const GameOptions& options);

    // These three lead to play: start() is open() and then skipIntro().
    void start(int levelNumber);
    void open(int levelNumber);
    void skipIntro();

    GameplayAccess* operator->() { return &access.value(); }
    const GameplayAccess* operator->() const { return &access.value(); }

    // A real touch, once the shooter is at rest. Those with a slot first make the shooter's ball that colour.
    void shootToward(engine::Vec2 point);
    void shootAt(PointInArray cell);
    void shootAt(PointInArray cell, Slot color);
    void load(Slot color);
    void choose(TYPETOOL tool);
    void swap();

    // Waits until nothing on the field moves, or a board is open. Both throw when that does not come in a minute.
    void settle();
    // Waits for the offer of a continue or a result board, and says which it is.
    GAMEPLAY_STATE playOut();

    std::string board() const;
    int score() const { return access->score; }
    TYPEBALL colorOf(Slot color) const;
    engine::Vec2 pointOf(PointInArray cell) const { return access->ballAt(cell)->worldPosition(); }

private:
    void await(const char* what, const std::function<bool()>& condition);

    std::optional<GameplayAccess> access;
};
