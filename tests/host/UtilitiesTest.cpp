/*
 * Checks the text, time, random number, settings and JSON helpers by comparing their results with
 * fixed values. Where the clock, stored settings, assets or log matter, a test first creates a
 * Device and reaches the simulated parts through it or through engine::store(). The time test also
 * changes the process's time zone and must restore it before it ends. The JSON checks are written
 * once and run on a document parsed from text and on a copy of one loaded by file name.
 */
#include <gmock/gmock.h>

#include <set>

#include "Classes/Utility/GameUtils.h"
#include "Classes/Utility/JsonHelper.h"
#include "engine/data/Store.h"
#include "tests/support/Device.h"

using namespace testing;

TEST(Texts, AMatchIsReplacedWholeAndAnEmptyPatternChangesNothing) {
    // In the first row the replacement contains the pattern, so the search has to go on behind the
    // inserted text; searching it again would never end. In the second row the match at the very
    // end counts too.
    const char* cases[][4] = {{"a-b-c", "-", "--", "a--b--c"},
                              {"one, two, ", ", ", "+", "one+two+"},
                              {"aaa", "a", "", ""},
                              {"abc", "", "x", "abc"}};
    for (const auto& [text, pattern, replacement, result] : cases) {
        EXPECT_EQ(GameUtils::replaceString(text, pattern, replacement), result);
    }
}

TEST(Texts, AreCutAtTheirSeparators) {
    // The two splitters differ at the end of the text: three commas give four pieces here, the
    // last one empty, while split() below drops that last piece yet keeps the empty one in the
    // middle.
    EXPECT_THAT(GameUtils::splitStringByDelim("a,,b,", ","), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(GameUtils::splitStringByDelim("a::b", "::"), ElementsAre("a", "b"));
    // An empty delimiter matches nowhere, so the whole text comes back as one piece.
    EXPECT_THAT(GameUtils::splitStringByDelim("a,b", ""), ElementsAre("a,b"));
    EXPECT_THAT(GameUtils::split("a,,b,", ','), ElementsAre("a", "", "b"));
    EXPECT_THAT(GameUtils::split("", ','), IsEmpty());
    for (const char* path : {"dir/sub\\file.png", "dir\\sub/file.png", "file.png"})
        EXPECT_EQ(GameUtils::basename(path), "file.png");
}

TEST(Times, DaysAreThoseOfTheLocalCalendar) {
    Device device;
    // Central European time: one hour ahead of UTC, two in summer. The expected values below
    // depend on this zone, and tzset() makes the C library take it over.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    const auto at = [](const char* text) -> long { return GameUtils::getLocalTimeFromString(text, "%Y-%m-%d %H:%M"); };
    // In July local time is two hours ahead, so 02:00 here is midnight UTC.
    EXPECT_EQ(at("2024-07-01 02:00"), 1'719'792'000);
    // The result is the first date minus the second, counted in calendar days and not in spans of
    // 24 hours: one minute across New Year is 1, almost all of 31 March is 0. The last row spans
    // 29 February 2024, hence 366, negative because the earlier date comes first.
    const std::tuple<const char*, const char*, int> cases[] = {{"2025-01-01 00:00", "2024-12-31 23:59", 1},
                                                               {"2024-01-01 00:00", "2023-12-31 23:59", 1},
                                                               {"2024-03-31 23:59", "2024-03-31 00:00", 0},
                                                               {"2024-02-01 12:00", "2025-02-01 12:00", -366}};
    for (const auto& [a, b, days] : cases) {
        EXPECT_EQ(GameUtils::dayDiff(at(a), at(b)), days) << a;
        EXPECT_EQ(GameUtils::isInSameDay(at(a), at(b)), days == 0) << a;
    }
    // The clocks go forward that night.
    EXPECT_EQ(GameUtils::HourDiff(at("2024-03-31 00:00"), at("2024-03-31 12:30")), 11.5);
    EXPECT_EQ(GameUtils::getLocalTime(), device.clock->seconds());
    // The zone belongs to the whole process, so tests that run later would inherit it.
    unsetenv("TZ");
    tzset();
}

TEST(RandomNumbers, BothEndsOfAWholeRangeAreDrawn) {
    Device device;
    std::set<int> drawn;
    // With four equally likely values, the chance that 200 draws miss a given one is 0.75 to the
    // power of 200, which is practically nil. The whole range includes both ends, the real one
    // excludes its upper end.
    for (int i = 0; i < 200; ++i) {
        drawn.insert(GameUtils::randomIntInRange(-1, 2));
        EXPECT_THAT(GameUtils::randomDoubleInRange(2, 3), AllOf(Ge(2), Lt(3)));
    }
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1, 2));
}

TEST(Settings, AreStoredAsBase64WithAClosingZero) {
    Device device;
    GameUtils::setDoubleForKeyUserDefault("double", 2.6);
    GameUtils::setIntegerForKeyUserDefault("integer", -17);
    GameUtils::setStringForKeyUserDefault("text", "fox");
    EXPECT_EQ(engine::store().get("double"), "MwA=");
    // A double does not keep its fraction on the way through the store: 2.6 comes back as 3.
    EXPECT_EQ(GameUtils::getDoubleForKeyUserDefault("double"), 3);
    EXPECT_EQ(GameUtils::getIntegerForKeyUserDefault("integer"), -17);
    EXPECT_EQ(GameUtils::getStringForKeyUserDefault("text"), "fox");

    // Written past GameUtils, so the getters meet text they cannot decode. They treat it like a
    // key that was never written.
    engine::store().set("text", "not Base64!");
    for (const char* key : {"text", "never written"}) {
        EXPECT_EQ(GameUtils::getStringForKeyUserDefault(key), "");
        EXPECT_EQ(GameUtils::getIntegerForKeyUserDefault(key), 0);
    }
}

TEST(Json, AMemberOfAnotherTypeGivesTheDefault) {
    const auto check = [](const auto& document) {
        EXPECT_EQ(JsonHelper::getInt(document, "whole", -1), 3);
        // No conversion takes place in either direction: 3.0 is not accepted as an int, nor 3 as a
        // double, and -1 shows that the default was used.
        EXPECT_EQ(JsonHelper::getInt(document, "real", -1), -1);
        EXPECT_EQ(JsonHelper::getDouble(document, "real", -1), 3);
        EXPECT_EQ(JsonHelper::getDouble(document, "whole", -1), -1);
        EXPECT_EQ(JsonHelper::getString(document, "whole", "none"), "none");
        // The default is the opposite of the stored value, so a false can only come from the
        // document.
        EXPECT_FALSE(JsonHelper::getBool(document, "flag", true));
        EXPECT_EQ(JsonHelper::getString(JsonHelper::getValue(document, "inner"), "text", ""), "fox");
        EXPECT_TRUE(JsonHelper::getValue(document, "missing").IsNull());
        EXPECT_EQ(JsonHelper::convertDocumentToString(document),
                  R"({"whole":3,"real":3.0,"flag":false,"inner":{"text":"fox"}})");
    };
    const std::string text = "{ \"whole\": 3, \"real\": 3.0,\n \"flag\": false, \"inner\": { \"text\": \"fox\" } }";
    Device device;
    device.replaceAsset("sample.json", text);
    check(JsonHelper::parseStringToDocumentType(text));
    // The copy outlives what it was made from.
    const rapidjson::Document copy = JsonHelper::copyDocument(JsonHelper::getDocumentFromFilename("sample.json"));
    check(copy);
}

TEST(Json, WhatIsNotAnObjectGivesTheDefault) {
    Device device;
    constexpr int kVeryDeep = 1'000'000;
    // The flag tells whether parsing itself fails. An array or a bare number is valid JSON without
    // members, so only the lookup falls back to the default. The last text nests a million arrays,
    // which must end in a parse error and not in an exhausted stack.
    const std::pair<std::string, bool> cases[] = {{"", true},
                                                  {"{\"a\": 1", true},
                                                  {"[1]", false},
                                                  {"7", false},
                                                  {std::string(kVeryDeep, '[') + std::string(kVeryDeep, ']'), true}};
    for (const auto& [text, isError] : cases) {
        EXPECT_EQ(JsonHelper::parseStringToJson(text).HasParseError(), isError) << text.substr(0, 20);
        EXPECT_EQ(JsonHelper::getInt(JsonHelper::parseStringToDocumentType(text), "a", -1), -1);
    }
    EXPECT_TRUE(JsonHelper::getDocumentFromFilename("missing.json").HasParseError());
    EXPECT_THAT(device.logLines, IsSupersetOf({"Assert failed: Json parse fail: ", "missing.json parse error!"}));
}
