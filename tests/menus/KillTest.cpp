#include "tests/menus/Menus.h"
#include "tests/support/Kills.h"

using namespace engine;

namespace {

void storeLives(int lives, int secondsLeft) {
    record().setLife(lives);
    record().setSecond(secondsLeft);
    record().setEndTime(wallClock().seconds());
}

struct Case {
    const char* name;
    std::function<void(Menus&)> before, change;
};

// Each change that the map makes to more than one value of the record.
const Case kChanges[] = {
    {"the walk to a tenth level", [](Menus& game) { game.unlock(10), game.openHome(); },
     [](Menus& game) { game.openWorldByNext(); }},
    {"a stock of lives beyond five", [](Menus& game) { storeLives(9, 40), game.openHome(); },
     [](Menus& game) { game.openWorld(); }},
    {"the lives that came back while the map was away",
     [](Menus& game) {
         storeLives(3, 100);
         game.openHome();
         game.clock->now += 200;
     },
     [](Menus& game) { game.openWorld(); }},
    {"a life that comes back on the map",
     [](Menus& game) {
         storeLives(3, 2);
         game.openWorld();
     },
     [](Menus& game) { game.wait(3.1f); }},
    {"a life bought on the map",
     [](Menus& game) {
         storeLives(2, 600);
         game.openWorld();
         game.press(kTagLifePlus);
     },
     [](Menus& game) { game.press(kTagBuy); }},
    {"the countdown stored on the way home",
     [](Menus& game) {
         storeLives(2, 600);
         game.openWorld();
         game.wait(5.1f);
     },
     [](Menus& game) { game.press(kTagHome); }},
};

std::function<void(const std::string&)> scenario(const Case& test) {
    return [&test](const std::string& folder) {
        Menus game{{.dataFolder = folder}};
        test.before(game);
        writes::changeBegins();
        test.change(game);
    };
}

}  // namespace

// With a kill at each write of the change in turn.
TEST(Kill, EachChangeOnTheMapIsFoundWholeOrNotAtAll) {
    for (const Case& test : kChanges) {
        SCOPED_TRACE(test.name);
        EXPECT_TRUE(leftWholeByEveryKill(writes::recordsLeftByKills(scenario(test))));
    }
}

// With each write or sync of the change failing once in turn, and the game played on to its end.
TEST(Fault, EachChangeOnTheMapOutlivesAFailedWrite) {
    for (const Case& test : kChanges) {
        SCOPED_TRACE(test.name);
        EXPECT_TRUE(keptByEveryFault(writes::recordsLeftByFaults(scenario(test))));
    }
}
