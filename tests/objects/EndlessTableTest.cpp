/*
 * Checks how the endless mode's table is read: its score bands, its plain numbers and the limits
 * on both. Each test puts a changed copy of the game's own list in place of the asset and then
 * asks DataEndless for the result. A malformed band is taken as empty and a number without leading
 * digits as 0, while a value outside its limits is a DataError that names the key.
 */
#include <gmock/gmock.h>

#include <optional>

#include "Classes/Core/DataEndless.h"
#include "engine/base/Log.h"
#include "tests/support/Device.h"

namespace {

using Band = DataEndlessBallSkillOnMap;
using Changes = std::vector<std::pair<std::string, std::optional<std::string>>>;

// The game's own table with these values, and without the keys that have none.
const DataEndless& tableOf(Device& device, const Changes& changes) {
    // Starts from the real entries, so a test names only the keys it changes and everything else
    // stays valid.
    engine::Value::Dictionary entries = engine::readPropertyList("data_endless.plist").asDictionary();
    for (const auto& [key, value] : changes) {
        // A key without a value is erased, which is how a missing entry is tested. The casts to
        // void give both branches the same type.
        value ? void(entries[key] = engine::Value(*value)) : void(entries.erase(key));
    }
    std::string list = "<plist><dict>";
    for (const auto& [key, value] : entries) list += "<key>" + key + "</key><string>" + value.asString() + "</string>";
    // The new list is in place before getInstance() is asked for the table.
    device.replaceAsset("data_endless.plist", list + "</dict></plist>");
    return *DataEndless::getInstance();
}

}  // namespace

TEST(EndlessTable, TheLastBandThatTheScoreHasReachedApplies) {
    Device device;
    // The trailing comma in the first band is allowed, and the missing fourth band is skipped.
    const DataEndless& table = tableOf(device, {{"Landmard1", "100,1,3,kBall_Bomb,60,kBall_ExploreRow,40,"},
                                                {"Landmard2", "3000,9,9"},
                                                {"Landmard3", "1500,2,2,kBall_ChangeColor,5,kBall_MakeSameColor,95"},
                                                {"Landmard4", std::nullopt}});
    const Band first{100, 1, 3, {{kBall_Bomb, 60}, {kBall_ExploreRow, 40}}};
    const Band third{1500, 2, 2, {{kBall_ChangeColor, 5}, {kBall_MakeSameColor, 95}}};
    for (const auto& [score, band] :
         {std::pair{99, Band{}}, {100, first}, {1499, first}, {1500, third}, {5000, third}}) {
        // The last band means the last by key number, not the one with the highest score: at 5000
        // the second band, from 3000, is reached as well, but the third, from 1500, wins. Below
        // the first band, at 99, the result is an empty band.
        EXPECT_EQ(table.getDataEndlessBallSkillOnMap(score), band) << score;
    }
}

TEST(EndlessTable, AMalformedBandPlacesNothing) {
    for (const char* text :
         {"200,1", "200,1,3,kBall_Bomb", "200,1,3,kBall_Bomb,50,kBall_bomb,50", "200,100000000,3,kBall_bomb,500"}) {
        Device device;
        const DataEndless& table = tableOf(device, {{"Landmard1", "0,1,3,kBall_Bomb,100"}, {"Landmard2", text}});
        // The broken band still applies from its score of 200 but has no counts and no kinds, so
        // play does not fall back to the first band. The last text also has a huge count, which is
        // no error here because the unknown kind already empties the band.
        EXPECT_EQ(table.getDataEndlessBallSkillOnMap(200), (Band{200, 0, 0, {}})) << text;
    }
}

TEST(EndlessTable, NumbersAreReadByTheirLeadingDigits) {
    Device device;
    const auto objects = tableOf(device, {{"BallObject_VelocityOfBatFly", "2.5"},
                                          {"BallObject_NumberObejctsOnMapTo", "x7"},
                                          {"BallObject_NumberObejctsOnMapFrom", std::nullopt}})
                             .getDataEndlessBallObjectsOnMap();
    // 2.5 is cut to 2, not rounded. A text that starts with a letter and a key that is missing
    // both read as 0.
    EXPECT_EQ(objects.velocityOfBatFly, 2);
    EXPECT_EQ(objects.numberObjectsOnMapTo, 0);
    EXPECT_EQ(objects.numberObjectsOnMapFrom, 0);
}

// A key that is spelt differently in the file and in the code would silently read as 0.
TEST(EndlessTable, TheGamesOwnTableGivesEveryValue) {
    Device device;
    device.launchWithoutMenus();
    const DataEndless& table = *DataEndless::getInstance();
    // The names are bound by the order of the fields, so moving a field in the struct would
    // silently swap the values checked below.
    const auto [wave, count, time, x2, x4, x8] = table.getDataEndlessBallX2X4X8();
    const auto [batDelay, batSpeed, faster, from, to, color1, color2, ice, rock, tornado, black, immortal] =
        table.getDataEndlessBallObjectsOnMap();
    const auto [score, delay, speed, unapplied, hammer, row, star, bomb, change] =
        table.getDataEndlessBallSkillCollection();

    // The shares of a group make up 100, so a share that is lost and read as 0 shows in the sum.
    EXPECT_EQ(x2 + x4 + x8, 100);
    EXPECT_EQ(hammer + row + star + bomb + change, 100);
    // The leading 1 forces the first required score to be at least 1. A later one that read as 0
    // would break the rising order.
    EXPECT_TRUE(std::ranges::is_sorted(std::array{1, color1, color2, ice, rock, tornado, black, immortal}));
    EXPECT_GT(std::min({wave, count, time, faster, from, to, score}), 0);
    EXPECT_GT(std::min({batDelay, batSpeed, delay, speed}), 0);
}

// Too many balls for the field, a percent that overflows, a time that never passes or a carrier that stands still.
TEST(EndlessTable, AValueThatPlayCannotTakeIsAnErrorThatNamesTheKey) {
    // The third text is only the beginning of the reason, so some cases leave out the limits. A
    // number too large for an int is held at 2147483647, as the 99999999999 case shows, and a
    // missing speed reads as 0, which is below its minimum of 1.
    const std::tuple<std::string, std::optional<std::string>, std::string> cases[] = {
        {"BallX_NumberOfTime_Appear", "2147483647", "is 2147483647, which must be from 0 to 305"},
        {"BallObject_NumberObejctsOnMapTo", "306", "is 306, which must be from 0 to 305"},
        {"BallObject_NumberObejctsOnMapFrom", "-1", "is -1, which must be from 0 to 305"},
        {"Landmard2", "50000,3,100000000,kBall_Bomb,100", "has a count of 100000000, which must be from 0 to 305"},
        {"Landmard1", "2000,99999999999,4,kBall_Bomb,100", "has a count of 2147483647"},
        {"Landmard3", "110000,4,7,kBall_Bomb,101", "has a percent of 101, which must be from 0 to 100"},
        {"Landmard4", "-5,2,5,kBall_Bomb,100", "has a score of -5, which must be from 0 to 2147483647"},
        {"BallX_X4_Percent_Appear", "-2147483648", "is -2147483648, which must be from 0 to 100"},
        {"ToolCollection_Hammer_Percent", "101", "is 101"},
        {"BallObject_PercentIncreaseVelocityOfBatFly", "-25", "is -25"},
        {"BallX_TimeExist", "0", "is 0, which must be from 1 to 600"},
        {"ToolCollection_Timedelay", "2147483647", "is 2147483647, which must be from 1 to 600"},
        {"BallObject_TimedelayBetweenTwoTimeBatFly", "-12", "is -12"},
        {"BallObject_VelocityOfBatFly", std::nullopt, "is 0, which must be from 1 to 1000"},
        {"BallObject_VelocityOfBabyDragon", "1001", "is 1001, which must be from 1 to 1000"},
        {"BallX_Wave_Appear", "2147483647", "is 2147483647, which must be from 1 to 1000"},
        {"ToolCollection_RequiredScore_Appear", "-1", "is -1, which must be from 0 to 2147483647"},
        {"BallObject_BallImmortal_RequiredScore_Appear", "-2147483648", "is -2147483648"},
    };
    // Each case gets a device of its own, so a table that failed to load cannot affect the next
    // one.
    for (const auto& [key, value, reason] : cases) {
        Device device;
        EXPECT_THAT(
            [&] {
                // Only this one key differs from the game's own table, so the error has to come
                // from it.
                tableOf(device, {{key, value}});
            },
            testing::ThrowsMessage<engine::DataError>(
                testing::StartsWith("data_endless.plist: \"" + key + "\" " + reason)))
            << key;
    }
}

TEST(EndlessTable, TheBoundsThemselvesAreAllowed) {
    Device device;
    // Sits exactly on the limits: 305 balls, 1 and 1000 for speeds and waves, 1 and 600 for times,
    // 0 and 100 for percents. The rejected values above begin one step further, such as 306 or
    // 1001.
    const DataEndless& table = tableOf(device, {{"BallX_NumberOfTime_Appear", "305"},
                                                {"BallX_Wave_Appear", "1000"},
                                                {"BallX_TimeExist", "1"},
                                                {"BallX_X2_Percent_Appear", "100"},
                                                {"BallObject_NumberObejctsOnMapFrom", "0"},
                                                {"BallObject_VelocityOfBatFly", "1"},
                                                {"BallObject_VelocityOfBabyDragon", "1000"},
                                                {"ToolCollection_Timedelay", "600"},
                                                {"ToolCollection_RequiredScore_Appear", "2147483647"},
                                                {"Landmard1", "0,305,0,kBall_Bomb,0,kBall_ExploreRow,100"}});
    EXPECT_EQ(table.getDataEndlessBallX2X4X8().numberOfTimeAppear, 305);
    // A band may run from 305 down to 0: the two counts are checked one by one and kept in the
    // order given. A kind with a share of 0 stays in the list.
    EXPECT_EQ(table.getDataEndlessBallSkillOnMap(0), (Band{0, 305, 0, {{kBall_Bomb, 0}, {kBall_ExploreRow, 100}}}));
}
