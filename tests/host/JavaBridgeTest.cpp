/*
 * Starts a Java virtual machine as a child process, lets it load the game library and compares the
 * lines it prints with the expected ones. The scenario tells Driver what to do, and the chosen jar
 * decides which Java side the library meets. What the child stores lands in a temporary folder
 * that the test can open afterwards.
 */
#include <gmock/gmock.h>

#include "Classes/Core/MyDataUser.h"
#include "Classes/Utility/GameUtils.h"
#include "tests/support/Device.h"
#include "tests/support/Process.h"

using namespace testing;

namespace {

using Lines = std::vector<std::string>;

// One line for each call, in the order of the calls, since whole lists are compared. Among them
// are an empty text, the largest int and both values of a bool.
const Lines kEveryCall{"loadRewardInterstitial[]",
                       "displayRewardInterstitial[]",
                       "displayInterstitial[false]",
                       "displayInterstitial[true]",
                       "openURL[market://details?id=a.b]",
                       "openURL[]",
                       "promoteRateGame[]",
                       "showShareJNI[]",
                       "submitScore[2147483647]",
                       "showLeaderBoard[]",
                       "logCustomEvent[HomeScreen]",
                       "logCustomEventWithParam[PlayGame_World, 7]",
                       "logEventRateApp[PopupRateInGame]",
                       "logEventFinishGame[WorldMode, 12, true]",
                       "logEventViewAds[]",
                       "logEventMoreGame[tintwell]",
                       "checkInternet[]"};

// `first` is a copy, so joining leaves kEveryCall as it was.
Lines operator+(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

struct JavaBridge : Test {
    // All that is printed after the library has loaded, so a complaint of -Xcheck:jni fails any comparison.
    Lines run(const std::string& scenario, const std::string& host = "complete", bool throwing = false) {
        Process java({JAVA_PROGRAM, "-Xcheck:jni", "-Xmx64m", "-XX:-UsePerfData",
                      throwing ? "-Dthrowing=true" : "-Dthrowing=false", "-cp", JAR_FOLDER "/" + host + "_host.jar",
                      "Driver", GAME_LIBRARY, PROBE_LIBRARY, scenario},
                     // Java raises segmentation faults on purpose, and frees nothing at its end.
                     {"XDG_DATA_HOME=" + dataHome.path, "JAVA_TOOL_OPTIONS", "_JAVA_OPTIONS",
                      "LD_PRELOAD=" JAVA_PRELOAD, "ASAN_OPTIONS=detect_leaks=0:handle_segv=0"});
        EXPECT_EQ(java.wait(), 0) << java.output();
        const Lines lines = GameUtils::split(java.output(), '\n');
        // If the line is missing, the whole output is returned, so the failed comparison shows
        // what went wrong during loading.
        const auto loaded = std::ranges::find(lines, "main: the library is loaded");
        return {loaded == lines.end() ? lines.begin() : loaded + 1, lines.end()};
    }

    TemporaryFolder dataHome;
};

}  // namespace

TEST_F(JavaBridge, EveryMethodArrivesWithItsArguments) {
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(run("calls"), (kEveryCall + Lines{"online", "0 references left"}));
    EXPECT_EQ(run("thread"), kEveryCall + Lines{"online"});
}

TEST_F(JavaBridge, AMissingClassOrMethodIsSkippedInSilence) {
    // The jar lacks what the library looks for, so no call is printed, and the question about the
    // internet falls back to offline.
    EXPECT_THAT(run("calls", "bare"), ElementsAre("offline", "0 references left"));
}

TEST_F(JavaBridge, AMethodThatThrowsIsLoggedAndTheNextCallStillWorks) {
    Lines lines = run("calls", "complete", true);
    // Each call must be followed by exactly one complaint. With those lines taken out, the full
    // list has to remain, which shows that no exception stopped a later call. The thrown answer
    // counts as offline.
    EXPECT_EQ(std::erase_if(lines, [](const std::string& line) { return line.ends_with("threw an exception"); }),
              kEveryCall.size());
    EXPECT_EQ(lines, (kEveryCall + Lines{"offline", "0 references left"}));
}

TEST_F(JavaBridge, TheEntriesWorkAsSoonAsTheLibraryIsLoaded) {
    EXPECT_THAT(run("entries"),
                ElementsAre("interstitialAdsAvailable", "interstitialAdsCompleted", "result board asked for"));
    // Opens the record that the child process left behind: the 10 gold of a new player and 1 for
    // the completed video.
    Device device{{.dataFolder = dataHome.path + "Vossary/"}};
    EXPECT_EQ(MyDataUser::getInstance()->getGold(), 11);
}

TEST_F(JavaBridge, TextsCrossAsTrueUtf8) {
    // The four-byte character and the zero byte inside a text are the telling cases: JNI's
    // modified UTF-8 would write them as six bytes and as c0 80.
    EXPECT_THAT(run("strings"), ElementsAre("[] true", "[666f78] true", "[c3a9f09fa68a] true", "[610062] true",
                                            "null []", "malformed true", "500 texts, 1 reference left", "firstlast"));
}
