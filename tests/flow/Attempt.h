#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/NodeTags.h"
#include "Classes/Gameplay/ScreenGameplay.h"
#include "Classes/Utility/Boards.h"
#include "tests/support/Game.h"

struct AttemptOptions {
    MISSION mission = kMission_ClearOnTop;
    int level = 20;
    int maxScore = 1000;
    int seconds = 60;
    int unlocked = std::max(1, level);
    int gold = 10, lives = 5;
    bool skipIntro = true;
    std::string dataFolder = "";  // where the record is kept; by default in memory only
};

// Frames, without "board_" and ".png".
using Boards = std::vector<std::string>;

// A level of two shots that one shot straight up fulfils, whatever its mission. The player has no tools.
class Attempt : public Game {
public:
    explicit Attempt(const AttemptOptions& attempt = {});
    ~Attempt();

    void enterLevel(float fadeSeconds = 0);
    void miss();
    void fulfilMission();
    // Each of these plays on until its board can be used.
    void runOut();
    void lose();
    void win();
    void quit();

    ScreenGameplay* scene() const { return layer<ScreenGameplay>(); }
    Boards boards() const;  // those on the screen, the lowest first
    bool waitForBoard(const std::string& name);
    bool isDimmed() const { return shown("bg_smallblack_1.png"); }
    bool isInPlay() const { return boards().empty() && !isDimmed() && button(kTagPause); }
    bool isOnMap();
    std::optional<int> goldOnCounter() const;  // nothing while the counter is out of the window
    std::string shotsOnSign() const { return (*this)->labelRemainBall->text(); }
    // Tries a shot that misses.
    bool canShoot();
    // Whether the banner is playing, and then leaves the level as it begins.
    testing::AssertionResult startsAfresh();

private:
    AttemptOptions options;
};

// As the next launch would read it.
inline int stored(const std::string& key) { return MyDataUser::getInstance()->GetDataInt(key); }
