/*
 * Plays launches of the game against a folder and checks what the player's record keeps from one
 * to the next. A Device stands for one launch: inside a block it sets values through the
 * MyDataUser singleton, and a second Device on the same folder then has to read them back from the
 * store. The tests for late dates choose the time, either on the Device's own clock or by taking
 * over the system's calendar for the whole program. Others break off, fail or forbid the writing
 * and look at what is left.
 */
#include <gmock/gmock.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <ctime>
#include <filesystem>
#include <limits>

#include "Classes/Core/MyDataUser.h"
#include "engine/data/Store.h"
#include "tests/support/Device.h"
#include "tests/support/Kills.h"
#include "tests/support/OrdinaryUser.h"

namespace {

// Atomic because the clock can be read from any thread. The time beside it is a plain struct,
// which this flag guards.
std::atomic<bool> calendarIsSet = false;
timespec setCalendar{};

// While one is in scope, the system's calendar reads this time, for the real WallClock to be seen in another century.
// Every other clock, and the calendar at other times, is the system's own.
class SystemCalendar {
public:
    explicit SystemCalendar(timespec time) {
        // The time is written before the flag is raised, so a thread that sees the flag also sees
        // the whole time.
        setCalendar = time;
        calendarIsSet = true;
    }
    // A copy would lower the flag when it is destroyed, while the first one is still in scope.
    SystemCalendar(const SystemCalendar&) = delete;
    ~SystemCalendar() { calendarIsSet = false; }
};

}  // namespace

// A definition in the program itself is found before the C library's, so the standard library's
// system clock reads this one too. It needs C linkage to have the same name.
extern "C" int clock_gettime(clockid_t clock, timespec* time) {
    if (clock == CLOCK_REALTIME && calendarIsSet) {
        *time = setCalendar;
        return 0;
    }
    // Asks the kernel directly, since a call by name would come back here without end. On failure
    // syscall also returns -1 and sets errno, as callers of clock_gettime expect.
    return static_cast<int>(syscall(SYS_clock_gettime, clock, time));
}

namespace {

MyDataUser& record() { return *MyDataUser::getInstance(); }

// The order is shared with kDefaults and with the list of setters in the first test, so a value
// added here needs its place in both.
std::vector<int> numbers() {
    const MyDataUser& r = record();
    return {r.getGold(),
            r.getLife(),
            r.getSecond(),
            r.getNumberToolHammer(),
            r.getNumberToolBallSpecicalStar(),
            r.getNumberToolBallExploreRow(),
            r.getNumberToolBallBomb(),
            r.getNumberToolBallChangeColor(),
            r.getPosMCAtLevel(),
            r.getLevelCompleted(),
            r.getBestScore(),
            r.getMusic(),
            r.getSound(),
            r.getCurrentIDOfAds()};
}

const std::vector<int> kDefaults{10, 5, 1800, 3, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0};

}  // namespace

TEST(Record, EveryValueIsFoundByTheNextLaunch) {
    const TemporaryFolder folder;
    // The last two bytes are an accented letter in UTF-8, so the link also tests text outside
    // ASCII, along with a space and punctuation.
    const std::string link = "market://details?id=Big-Game 2\xc3\xa9";
    {
        Device first{{.dataFolder = folder.path}};
        EXPECT_EQ(numbers(), kDefaults);
        EXPECT_EQ(record().getEndTime(), first.clock->seconds());
        // A different number for each setter shows up two values stored under one key or swapped.
        // The fourteen setters take 20 to 33, which leaves 34 for the end time.
        int next = 20;
        using R = MyDataUser;
        for (auto set : {&R::setGold, &R::setLife, &R::setSecond, &R::setNumberToolHammer,
                         &R::setNumberToolBallSpecicalStar, &R::setNumberToolBallExploreRow, &R::setNumberToolBallBomb,
                         &R::setNumberToolBallChangeColor, &R::setPosMCAtLevel, &R::setLevelCompleted, &R::setBestScore,
                         &R::setMusic, &R::setSound, &R::setCurrentIDOfAds}) {
            (record().*set)(next++);
        }
        record().setEndTime(next);
        record().setLinkAds(link);
        // The remainder runs through 1, 2, 3, 0, so a stored 0 is tested as well as the other
        // ratings. Level 101 is never set and has to read as 0 too.
        for (int level = 1; level <= 100; ++level) record().setRateStar(MyDataUser::rateStarKey(level), level % 4);
    }
    Device second{{.dataFolder = folder.path}};
    EXPECT_THAT(numbers(), testing::ElementsAre(20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33));
    EXPECT_EQ(record().getEndTime(), 34);
    EXPECT_EQ(record().getLinkAds(), link);
    for (int level = 1; level <= 100; ++level)
        EXPECT_EQ(record().getRateStar(MyDataUser::rateStarKey(level)), level % 4);
    EXPECT_EQ(record().getRateStar("rateStar101"), 0);
}

// Saved games depend on these very texts.
TEST(Record, KeysAndValuesAreStoredUnderTheSubstitution) {
    Device device;
    record().setEndTime(1230);
    // No gold is set in this test: the 10 is a default, so the first launch has to write its
    // defaults to the store and not just hold them in memory.
    EXPECT_EQ(engine::store().get("=ur."), "xq");       // gold, 10
    EXPECT_EQ(engine::store().get("8b..v48"), "xh_q");  // endTime, whose capital repeats what stands before it
}

// The first second beyond a signed 32-bit number, June 2039, and a time beyond an unsigned one.
TEST(Record, AFirstLaunchAfter2038KeepsItsTime) {
    for (const int64_t now : {2'147'483'648LL, 2'190'499'200LL, 4'500'000'000LL}) {
        SCOPED_TRACE(now);
        const TemporaryFolder folder;
        {
            Device first{{.dataFolder = folder.path}};
            // Set before the first call of record(), which is what takes the time of the first
            // launch. The clock counts in a double, which holds whole numbers of this size
            // exactly.
            first.clock->now = static_cast<double>(now);
            EXPECT_EQ(record().getDataString("endTime"), std::to_string(now));
        }
        // This launch's clock is left alone, so the time expected can only come from the store.
        Device second{{.dataFolder = folder.path}};
        EXPECT_EQ(record().getEndTime(), now);
    }
}

// On the system's clock, in 2300: beyond April 2262 a count of nanoseconds since 1970 no longer fits in 64 bits.
TEST(Record, AFirstLaunchIn2300KeepsTheTimeOfTheSystemsClock) {
    constexpr int64_t k2300 = 10'413'792'000;
    // Stays in scope to the end of the test. Its 987,654,321 nanoseconds count as 987
    // milliseconds, cut and not rounded.
    const SystemCalendar calendar({k2300, 987'654'321});
    EXPECT_EQ(engine::WallClock().milliseconds(), k2300 * 1000 + 987);
    const TemporaryFolder folder;
    {
        Device first{{.dataFolder = folder.path}};
        // The Device brings a clock of its own, so the real one has to be put in its place before
        // record() asks for the time.
        engine::platform().clock = std::make_unique<engine::WallClock>();
        EXPECT_EQ(record().getDataString("endTime"), std::to_string(k2300));
    }
    Device second{{.dataFolder = folder.path}};
    EXPECT_EQ(record().getEndTime(), k2300);
}

// Times are read in 64 bits, the other numbers in 32; each stops at its largest instead of wrapping round.
TEST(Record, StoredNumbersAreReadByTheirLeadingDigits) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max(), kMin = std::numeric_limits<int64_t>::min();
    struct Case {
        std::string text;
        int64_t time;
        int number;
    };
    // Blanks and a sign may stand before the digits, and reading stops at the first other
    // character: "+75 s" gives 75, while "x75" has no leading digit and gives 0. 2190499200 fits
    // in 64 bits but is above 2147483647, so only the smaller reading stops at its limit. Twenty
    // nines are too many for both.
    for (const Case& c : {Case{"2190499200", 2'190'499'200, INT_MAX},
                          {" -2190499200", -2'190'499'200, INT_MIN},
                          {"+75 s", 75, 75},
                          {"x75", 0, 0},
                          {"99999999999999999999", kMax, INT_MAX},
                          {"-99999999999999999999", kMin, INT_MIN}}) {
        SCOPED_TRACE(c.text);
        Device device;
        // Stored as text, because setEndTime takes a number and could not write these.
        record().saveDataString("endTime", c.text);
        EXPECT_EQ(record().GetDataInt64("endTime"), c.time);
        EXPECT_EQ(record().GetDataInt("endTime"), c.number);
    }
}

TEST(Record, AKillAtAnyWriteOfTheFirstLaunchLeavesNoRecordOrAllOfIt) {
    EXPECT_TRUE(leftWholeByEveryKill(writes::recordsLeftByKills([](const std::string& folder) {
        Device device{{.dataFolder = folder}};
        // Opened before the mark, so the writes that make the store itself are not among those
        // counted, only those of the record.
        engine::store();
        writes::changeBegins();
        record();
    })));
}

// From the making of the file on, and the game played on past the fault.
TEST(Record, AFailedWriteOrSyncOfTheFirstLaunchCostsNothing) {
    EXPECT_TRUE(keptByEveryFault(writes::recordsLeftByFaults([](const std::string& folder) {
        Device device{{.dataFolder = folder}};
        writes::changeBegins();
        record();
        record().setGold(11);
    })));
}

TEST(Record, AFolderThatCannotBeWrittenStillShowsTheProgressInIt) {
    const TemporaryFolder folder;
    {
        Device first{{.dataFolder = folder.path}};
        record().setLevelCompleted(9);
    }
    // The superuser may write whatever the permissions say, so the folder only refuses an ordinary
    // user.
    asOrdinaryUser(folder.path, [&] {
        std::filesystem::permissions(folder.path, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        {
            Device second{{.dataFolder = folder.path}};
            EXPECT_EQ(record().getLevelCompleted(), 9);
            record().setLevelCompleted(10);
            // The list must match in full: one warning for the launch, and no second one for the
            // change that follows.
            EXPECT_THAT(second.warnings, testing::ElementsAre(testing::HasSubstr("will not be saved")));
        }
        std::filesystem::permissions(folder.path, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        Device third{{.dataFolder = folder.path}};
        // The 10 lived only as long as the second launch, and the file still has the 9 from the
        // first.
        EXPECT_EQ(record().getLevelCompleted(), 9);
    });
}

// A phone's backup takes the file alone, and a game in the background may be ended without a word.
TEST(Record, GoingToTheBackgroundLeavesTheWholeRecordInItsFileAlone) {
    const TemporaryFolder folder, copy;
    Device device{{.dataFolder = folder.path}};
    device.launchWithoutMenus();
    record().setGold(77);
    record().setLevelCompleted(9);
    device.app.enterBackground();
    // SQLite may keep recent changes in files beside the main one. Those are left out here, and
    // the Device is still alive, so it cannot be the closing of the store that brought the changes
    // in.
    std::filesystem::copy_file(folder.path + "progress.sqlite", copy.path + "progress.sqlite");
    EXPECT_EQ(engine::Store(copy.path + "progress.sqlite").all(), engine::store().all());
    EXPECT_THAT(device.warnings, testing::IsEmpty());
}

TEST(Record, GoldBelowNothingReadsAsNothing) {
    const TemporaryFolder folder;
    {
        Device first{{.dataFolder = folder.path}};
        // Looked at in the next launch, so the test covers what a negative amount becomes once it
        // has been through the store.
        record().setGold(-50);
    }
    Device second{{.dataFolder = folder.path}};
    EXPECT_EQ(record().getGold(), 0);
}

TEST(Record, AFirstLaunchThatIsCutShortIsDoneAgainInFull) {
    struct FailingClock : engine::WallClock {
        // The first launch needs the time for endTime, so this breaks it off partway.
        int64_t milliseconds() const override { throw std::runtime_error("the power fails"); }
    };
    const TemporaryFolder folder;
    {
        Device first{{.dataFolder = folder.path}};
        engine::platform().clock = std::make_unique<FailingClock>();
        EXPECT_ANY_THROW(record());
        // Shows that something was already written when the clock threw. Otherwise the second
        // launch would find an empty store, and the test would prove nothing about a record half
        // made.
        EXPECT_FALSE(engine::store().all().empty());
    }
    Device second{{.dataFolder = folder.path}};
    EXPECT_EQ(numbers(), kDefaults);
}
