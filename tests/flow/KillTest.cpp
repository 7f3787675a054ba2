#include "tests/flow/Attempt.h"
#include "tests/support/Kills.h"

using namespace engine;

namespace {

struct Case {
    const char* name;
    AttemptOptions attempt;
    std::function<void(Attempt&)> before, change;
};

// Each change that play makes to more than one value of the record.
const Case kChanges[] = {
    {"a win of the highest level", {}, [](Attempt&) {}, [](Attempt& play) { play.win(); }},
    {"an endless run beyond the best",
     {.mission = kMission_Endless},
     [](Attempt&) { MyDataUser::getInstance()->setBestScore(1); },
     [](Attempt& play) {
         for (int shot = 0; play.boards().empty() && shot < 500; ++shot) {
             play.tap({60.0f + shot * 97 % 450, 700});
             play.wait(1);
         }
     }},
    {"a pack of tools",
     {},
     [](Attempt& play) { play.press(kTagBuyBomb); },
     [](Attempt& play) { play.press(kTagBuyPack5); }},
    {"a life bought in play",
     {.lives = 1},
     [](Attempt& play) { play.press(kTagPause), play.press(kTagRetryPause); },
     [](Attempt& play) { play.press(kTagBuy); }},
};

std::function<void(const std::string&)> scenario(const Case& test) {
    return [&test](const std::string& folder) {
        AttemptOptions options = test.attempt;
        options.dataFolder = folder;
        Attempt play{options};
        test.before(play);
        writes::changeBegins();
        test.change(play);
    };
}

}  // namespace

// With a kill at each write of the change in turn.
TEST(Kill, EachChangeInPlayIsFoundWholeOrNotAtAll) {
    for (const Case& test : kChanges) {
        SCOPED_TRACE(test.name);
        EXPECT_TRUE(leftWholeByEveryKill(writes::recordsLeftByKills(scenario(test))));
    }
}

// With each write or sync of the change failing once in turn, and the game played on to its end.
TEST(Fault, EachChangeInPlayOutlivesAFailedWrite) {
    for (const Case& test : kChanges) {
        SCOPED_TRACE(test.name);
        EXPECT_TRUE(keptByEveryFault(writes::recordsLeftByFaults(scenario(test))));
    }
}
