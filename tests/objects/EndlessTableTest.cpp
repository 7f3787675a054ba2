#include <gtest/gtest.h>

#include "Classes/Core/DataEndless.h"
#include "tests/support/Device.h"

namespace {

using Band = DataEndlessBallSkillOnMap;

// `entries` are keys and values in turn.
const DataEndless& tableOf(Device& device, const std::vector<std::string>& entries) {
    std::string list = "<plist><dict>";
    for (size_t i = 0; i < entries.size(); i += 2) {
        list += "<key>" + entries[i] + "</key><string>" + entries[i + 1] + "</string>";
    }
    device.replaceAsset("data_endless.plist", list + "</dict></plist>");
    return *DataEndless::getInstance();
}

}  // namespace

TEST(EndlessTable, TheLastBandThatTheScoreHasReachedApplies) {
    Device device;
    const DataEndless& table =
        tableOf(device, {"Landmard1", "100,1,3,kBall_Bomb,60,kBall_ExploreRow,40,", "Landmard2", "3000,9,9",
                         "Landmard3", "1500,2,2,kBall_ChangeColor,5,kBall_MakeSameColor,95"});
    const Band first{100, 1, 3, {{kBall_Bomb, 60}, {kBall_ExploreRow, 40}}};
    const Band third{1500, 2, 2, {{kBall_ChangeColor, 5}, {kBall_MakeSameColor, 95}}};
    for (const auto& [score, band] :
         {std::pair{99, Band{}}, {100, first}, {1499, first}, {1500, third}, {5000, third}}) {
        EXPECT_EQ(table.getDataEndlessBallSkillOnMap(score), band) << score;
    }
}

TEST(EndlessTable, AMalformedBandPlacesNothing) {
    for (const char* text : {"200,1", "200,1,3,kBall_Bomb", "200,1,3,kBall_Bomb,50,kBall_bomb,50"}) {
        Device device;
        const DataEndless& table = tableOf(device, {"Landmard1", "0,1,3,kBall_Bomb,100", "Landmard2", text});
        EXPECT_EQ(table.getDataEndlessBallSkillOnMap(200), (Band{200, 0, 0, {}})) << text;
    }
}

TEST(EndlessTable, NumbersAreReadByTheirLeadingDigits) {
    Device device;
    const auto objects =
        tableOf(device, {"BallObject_VelocityOfBatFly", "2.5", "BallObject_NumberObejctsOnMapTo", "x7"})
            .getDataEndlessBallObjectsOnMap();
    EXPECT_EQ(objects.velocityOfBatFly, 2);
    EXPECT_EQ(objects.numberObjectsOnMapTo, 0);
    EXPECT_EQ(objects.numberObjectsOnMapFrom, 0);
}

// A key that is spelt differently in the file and in the code would silently read as 0.
TEST(EndlessTable, TheGamesOwnTableGivesEveryValue) {
    Device device;
    device.launchWithoutMenus();
    const DataEndless& table = *DataEndless::getInstance();
    const auto [wave, count, time, x2, x4, x8] = table.getDataEndlessBallX2X4X8();
    const auto [batDelay, batSpeed, faster, from, to, color1, color2, ice, rock, tornado, black, immortal] =
        table.getDataEndlessBallObjectsOnMap();
    const auto [score, delay, speed, unapplied, hammer, row, star, bomb, change] =
        table.getDataEndlessBallSkillCollection();

    EXPECT_EQ(x2 + x4 + x8, 100);
    EXPECT_EQ(hammer + row + star + bomb + change, 100);
    EXPECT_TRUE(std::ranges::is_sorted(std::array{1, color1, color2, ice, rock, tornado, black, immortal}));
    EXPECT_GT(std::min({wave, count, time, faster, from, to, score}), 0);
    EXPECT_GT(std::min({batDelay, batSpeed, delay, speed}), 0);
}
