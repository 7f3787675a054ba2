// The real program, as a player starts it.

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/NodeTags.h"
#include "Classes/Menus/ScreenStart.h"
#include "Classes/Utility/GameUtils.h"
#include "engine/data/Files.h"
#include "tests/desktop/VirtualScreen.h"
#include "tests/support/Device.h"

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace {

// Clicks wait for this line in the log, since a scene that does not take input yet would miss
// them.
constexpr const char* kTakesInput = "desktop: the new scene takes input";

// Where the buttons on the road to level 1 lie, found by walking it without a window.
struct Road {
    // Each tap opens the screen on which the next button is looked up, so the four have to be
    // passed in this order. The wait before each lets the screen settle, so that the place is
    // where the button comes to rest.
    Road() {
        Device device;
        device.launchWithoutMenus();
        device.show(ScreenStart::scene());
        const auto pass = [&](int tag) {
            device.wait(2);
            const Vec2 place = device.button(tag)->worldBox().centre();
            device.tap(place);
            return place;
        };
        play = pass(kTagMenuStart);
        world = pass(kTagModeWorld);
        level = pass(1);
        start = pass(kTagPlay);
    }

    Vec2 play, world, level, start;
};

// Runs the built program as a process of its own on a virtual screen, with a temporary home. A
// test starts it, follows it by what it logs, steers it with clicks, keys and signals, and reads
// the record once it has ended.
struct Program : Test {
    void TearDown() override {
        // A test can fail before it has started a game, so there may be no output to show.
        if (HasFailure() && game) std::cout << game->output();
    }

    // What `changes` sets holds over the rest.
    std::vector<std::string> environment(const std::vector<std::string>& changes = {}) const {
        // An entry with a value sets that variable, and a bare name stands for one the program
        // must not have, so that nothing from the tester's own desktop gets in.
        std::vector<std::string> variables{"DISPLAY=" + screen.name(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
                                           "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + home.path + "data",
                                           "XDG_RUNTIME_DIR=" + home.path,
                                           // The graphics driver keeps memory after it is unloaded.
                                           "ASAN_OPTIONS=detect_leaks=0"};
        for (const std::string& change : changes) {
            // The bare name "DISPLAY" takes out the entry that sets it. A change with a value,
            // such as "SDL_AUDIODRIVER=none", matches nothing here and goes in after the dummy
            // entry, so the order of the list counts.
            std::erase_if(variables, [&](const std::string& entry) { return entry.starts_with(change + "="); });
            variables.push_back(change);
        }
        return variables;
    }

    void start(std::vector<std::string> arguments, const std::vector<std::string>& changes = {}) {
        arguments.insert(arguments.begin(), folder / "vossary");
        // Replaces the game of an earlier start, which is destroyed before the new one is made. A
        // test that needs two at once has to hold the other itself.
        game.emplace(arguments, environment(changes));
    }

    bool startAtHome(const std::vector<std::string>& changes = {}) {
        start({"--verbose"}, changes);
        return game->waitFor(kTakesInput);
    }

    // The click is handed to the wait to be repeated until the line appears, as one made while the
    // button is still moving would miss it.
    bool clickUntil(Vec2 point, const std::string& logged) {
        return game->waitFor(logged, [&] { screen.click(point); });
    }

    // Expects the home menu to take input already, so one click on play is enough. It returns once
    // the map takes input as well.
    bool walkToMap(const Road& road) {
        screen.click(road.play);
        return clickUntil(road.world, "Map_World") && game->waitFor(kTakesInput);
    }

    // SIGTERM leaves the program to close down by itself. A status of 0 means that it did, for a
    // death by signal is reported as 128 plus the signal's number.
    int terminate() {
        game->signal(SIGTERM);
        return game->wait();
    }

    std::vector<std::string> lines() const { return GameUtils::split(game->output(), '\n'); }

    // From now on the program runs from a copy, in which this asset is missing or has this content.
    void spoilAsset(const std::string& name, const std::optional<std::string>& content) {
        folder = home.path + "copy";
        // Clears the copy of the case before, so that only one asset is spoilt at a time.
        fs::remove_all(folder);
        fs::create_directories(folder / "assets");
        for (const char* file : {"vossary", "libvossary.so"}) fs::copy(fs::path(BUILD_FOLDER) / file, folder);
        for (const auto& entry : fs::recursive_directory_iterator(BUILD_FOLDER "/assets")) {
            // For example, assets/level/level1.tmx in the build folder becomes
            // copy/assets/level/level1.tmx. A folder is visited before what is in it, so it exists
            // by the time its files are linked.
            const fs::path copy = folder / entry.path().lexically_relative(BUILD_FOLDER);
            entry.is_directory() ? void(fs::create_directory(copy)) : fs::create_symlink(entry, copy);
        }
        // Removes the link and not the asset it points at. This has to come before the writing,
        // which would otherwise go through the link and spoil the build's own asset. It also fails
        // for a name that is not among the assets.
        ASSERT_TRUE(fs::remove(folder / "assets" / name));
        if (content) home.write("copy/assets/" + name, *content);
    }

    // The player's record as the program left it, or for it to find.
    template <class Use>
    auto withRecord(Use use) const {
        // The program may not have run yet, so its folder may not exist. The tests call this
        // before the program starts or after it has ended, as it opens the same record in the
        // test's own process.
        fs::create_directories(dataFolder);
        Device device{{.dataFolder = dataFolder}};
        // Takes a lambda as well as a getter such as &MyDataUser::getGold. The result is returned
        // by value, so it outlives the Device.
        return std::invoke(use, *MyDataUser::getInstance());
    }

    // Members are destroyed from the last to the first, so the game goes before the folder it
    // saves in and the screen it is shown on. dataFolder is built from home and has to stay below
    // it.
    VirtualScreen screen;
    TemporaryFolder home;
    const std::string dataFolder = home.path + "data/Vossary/";
    fs::path folder = BUILD_FOLDER;
    std::optional<Process> game;
};

}  // namespace

TEST_F(Program, ClicksLeadFromAFirstLaunchToAShotInLevelOne) {
    const Road road;
    ASSERT_TRUE(startAtHome());
    // Passed on, the key would open the quit board and the right button would open the play modes too soon.
    screen.moveMouse(road.play);
    screen.xdotool({"key", "space", "click", "3"});
    ASSERT_TRUE(walkToMap(road));
    screen.click(road.level);
    ASSERT_TRUE(clickUntil(road.start, "PlayGame_World 1"));
    ASSERT_TRUE(game->waitFor("SCENEGAME::kSceneGameplay"));
    // 288 is the middle of the 576 wide design, so the shot goes up the field. The clicks are
    // repeated, since the first may come before a ball can be shot.
    ASSERT_TRUE(clickUntil({288, 600}, "force X")) << "no ball hit the field";

    screen.closeWindow();
    EXPECT_EQ(game->wait(), 0);
    // Read after the program has ended, so it shows that the record reached the disk.
    EXPECT_EQ(withRecord([](MyDataUser& record) { return record.GetDataInt("lunchFirstTime"); }), 1);
}

TEST_F(Program, AResizedWindowHasBarsAndStillTakesClicksAndEscape) {
    const Road road;
    ASSERT_TRUE(startAtHome());
    const Size opened = screen.windowSize();
    EXPECT_THAT(opened.height, AllOf(Gt(400), Le(480)));
    // The design is 576 by 1024, so a window 480 high is 270 wide. Whole pixels allow for a
    // difference of one.
    EXPECT_NEAR(opened.width, opened.height * 576 / 1024, 1);

    screen.resizeWindow(600, 320);
    // At 320 high the picture is 320 * 576 / 1024 = 180 wide, which leaves bars of 210 on both
    // sides. The points lie five pixels to either side of the edges at 210 and 390, and are looked
    // at until the resized picture has been drawn.
    EXPECT_TRUE(eventually([&] {
        return screen.isBlackAt({205, 160}) && !screen.isBlackAt({215, 160}) && !screen.isBlackAt({385, 160}) &&
               screen.isBlackAt({395, 160});
    }));
    ASSERT_TRUE(walkToMap(road));
    screen.xdotool({"key", "Escape"});
    EXPECT_TRUE(game->waitFor("SCENEGAME::kNone"));
    EXPECT_EQ(terminate(), 0);
}

TEST_F(Program, MinimisedItSleepsButStillEndsWhenTold) {
    ASSERT_TRUE(startAtHome({"SDL_AUDIODRIVER=none"}));
    screen.setMinimised(true);
    ASSERT_TRUE(game->waitFor("the game is in the background"));
    // The last frame may still be in the making, so one quiet second is enough.
    EXPECT_TRUE(eventually([&] {
        // Processor time and not elapsed time: a game that still drew frames would use far more
        // than a hundredth of a second in one second.
        const double before = game->processorSeconds();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return game->processorSeconds() - before < 0.01;
    }));
    screen.setMinimised(false);
    ASSERT_TRUE(game->waitFor("the game is in the foreground"));
    // Minimised once more, so that the signal finds it asleep and has to wake it.
    screen.setMinimised(true);
    ASSERT_TRUE(game->waitFor("the game is in the background"));
    EXPECT_EQ(terminate(), 0);
}

TEST_F(Program, TakesAFrameAndEndsCleanlyWhileItIsStillLoading) {
    start({"--frame", "768x1024", "--verbose"});
    ASSERT_TRUE(game->waitFor("the first frame is shown"));
    EXPECT_NEAR(screen.windowSize().width, screen.windowSize().height * 0.75f, 1);
    // Loading has begun by now but the home menu is not there yet, so the signal arrives in the
    // middle of it.
    ASSERT_TRUE(game->waitFor("Number of loaded sprite = 1"));
    EXPECT_EQ(terminate(), 0);
}

TEST_F(Program, WithoutADisplayItExplainsItselfAndTouchesNothing) {
    // The status is 1 when the game cannot run and 2 when the command line is wrong. As no case
    // has a display, a 2 also shows that the options are checked before a display is looked for.
    const std::tuple<std::vector<std::string>, int, std::string> cases[] = {
        {{}, 1, "no display was found"},
        {{"--help"}, 0, dataFolder},
        {{"--fast"}, 2, "unknown option --fast"},
        {{"--frame"}, 2, "--frame takes a size"},
        {{"--frame", "576x1024x2"}, 2, "--frame takes a size"},
        {{"--frame", "1024x576"}, 2, "must be upright"}};
    for (const auto& [arguments, status, message] : cases) {
        start(arguments, {"DISPLAY"});
        EXPECT_EQ(game->wait(), status) << message;
        EXPECT_THAT(game->output(), HasSubstr(message));
    }
    EXPECT_FALSE(fs::exists(dataFolder));
}

TEST_F(Program, WithoutASoundCardOrAWritableFolderItSaysSoOnceAndPlaysOn) {
    ASSERT_TRUE(
        startAtHome({"SDL_AUDIODRIVER=alsa", "AUDIODEV=hw:NoSuchCard", "XDG_DATA_HOME=" + home.write("a file", "")}));
    EXPECT_EQ(terminate(), 0);
    // Counts the lines that match either text, so a warning that is repeated fails the test as
    // much as one that is absent.
    EXPECT_THAT(lines(), Contains(AnyOf(HasSubstr("No sound"), HasSubstr("ALSA"))).Times(1));
    EXPECT_THAT(lines(), Contains(HasSubstr("Progress will not be saved")).Times(1));
}

TEST_F(Program, ADamagedSaveIsMovedAsideAndTheGameStartsAfresh) {
    // Not a database from its first byte on. The whole of it has to be found again under the new
    // name.
    const std::string rubbish(5000, 'x'), save = home.write("data/Vossary/progress.sqlite", rubbish);
    ASSERT_TRUE(startAtHome());
    EXPECT_EQ(terminate(), 0);
    EXPECT_THAT(lines(), Contains(HasSubstr(save + ".damaged")).Times(1));
    EXPECT_EQ(readWholeFile(save + ".damaged"), rubbish);
    EXPECT_EQ(withRecord(&MyDataUser::getGold), 10);
}

TEST_F(Program, AnEmptyOrRelativeDataHomeMeansTheUsualFolder) {
    for (const std::string dataHome : {"", "relative"}) {
        SCOPED_TRACE(dataHome);
        // Each case has a home of its own, "home" and then "relativehome", so the second cannot
        // pass on the file left by the first.
        const std::string usual = home.path + dataHome + "home/.local/share/Vossary/";
        start({"--help"}, {"XDG_DATA_HOME=" + dataHome, "HOME=" + home.path + dataHome + "home"});
        EXPECT_EQ(game->wait(), 0);
        EXPECT_THAT(game->output(), HasSubstr("~/.local/share/Vossary/"));
        ASSERT_TRUE(startAtHome({"XDG_DATA_HOME=" + dataHome, "HOME=" + home.path + dataHome + "home"}));
        EXPECT_EQ(terminate(), 0);
        EXPECT_TRUE(fs::exists(usual + "progress.sqlite"));
    }
}

TEST_F(Program, AMissingOrDamagedAssetIsNamedOnceAndProgressIsKept) {
    withRecord([](MyDataUser& record) { record.setGold(77); });
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"other_bg/logo_sflash.png", std::nullopt},
        {"sprite_sheet_button.pvr.ccz", "VSZ1 and rubbish"},
        {"Effects/MainMenu.ExportJson", "{"}};
    for (const auto& [name, content] : cases) {
        spoilAsset(name, content);
        // Without --verbose, so the reason for ending has to be in what a player would see, with
        // no "host:" lines around it.
        start({});
        EXPECT_EQ(game->wait(), 1) << name;
        EXPECT_THAT(lines(), Contains(HasSubstr(name)).Times(1));
        EXPECT_THAT(lines(), AllOf(Contains(StartsWith("Vossary cannot run: " + name + ": ")),
                                   Not(Contains(StartsWith("host:")))));
    }
    EXPECT_EQ(withRecord(&MyDataUser::getGold), 77);
}

TEST_F(Program, ADamagedLevelOrEndlessTableEndsItCleanlyAndCostsNoLife) {
    const Road road;
    std::string table = readWholeFile(BUILD_FOLDER "/assets/data_endless.plist").value();
    // Searches from the key on, since other entries may hold a 3 as well. If the key is missing,
    // the outer search starts past the end and finds nothing either, which the check below
    // catches.
    const size_t count = table.find("<string>3</string>", table.find("<key>BallX_NumberOfTime_Appear</key>"));
    ASSERT_NE(count, std::string::npos);
    // 18 is the length of "<string>3</string>". The new number is the largest a signed 32-bit
    // integer holds, so it can be read and has to be refused for its size.
    table.replace(count, 18, "<string>2147483647</string>");
    const std::pair<std::string, std::string> cases[][2] = {
        {{"level/level1.tmx", "<map"}, {"level/level1.tmx: ", "line "}},
        {{"data_endless.plist", table}, {"data_endless.plist: ", "\"BallX_NumberOfTime_Appear\" is 2147483647"}}};
    for (const auto& [spoilt, said] : cases) {
        spoilAsset(spoilt.first, spoilt.second);
        // Neither asset is needed for the menus, so the game still gets as far as the map, and the
        // fault shows only when the level is started.
        ASSERT_TRUE(startAtHome());
        ASSERT_TRUE(walkToMap(road));
        screen.click(road.level);
        // The window may be gone by the next click, so these do not look for it.
        screen.moveMouse(road.start);
        EXPECT_TRUE(game->waitFor("Vossary cannot run: " + said.first + said.second, [&] {
            screen.xdotool({"click", "1"});
        }));
        EXPECT_EQ(game->wait(), 1);
        // A level that could not be loaded must not be charged as one that was lost.
        EXPECT_EQ(withRecord(&MyDataUser::getLife), kMaxLives);
    }
}

TEST_F(Program, ASecondGameOnTheSameProgressIsTurnedAwayAndTheFirstPlaysOn) {
    const Road road;
    withRecord([](MyDataUser& record) { record.setGold(77); });
    ASSERT_TRUE(startAtHome());

    // Held here and not in `game`, as start() would put an end to the first.
    Process second({folder / "vossary", "--verbose"}, environment());
    // Let in, it would get as far as the home menu; turned away, it shows why on the night sky for a moment.
    bool turnedAway = false;
    // Any of the three outcomes ends the wait, so a second game that is let in or dies early fails
    // at the check below without using up the time allowed.
    ASSERT_TRUE(eventually([&] {
        turnedAway = second.printed("desktop: a notice is shown alone");
        return turnedAway || second.printed(kTakesInput) || second.hasEnded();
    }));
    ASSERT_TRUE(turnedAway) << second.output();
    // Read before waiting for the end, while the notice is still on the screen.
    EXPECT_EQ(screen.colourAt({4, screen.windowSize().height - 4}), 0x1a0b33u);
    EXPECT_EQ(second.wait(), 1);
    EXPECT_THAT(GameUtils::split(second.output(), '\n'),
                Contains("Vossary is already running with the progress in " + dataFolder).Times(1));

    // With another data home the same program is let in, for it is the folder that is held and not
    // the game as a whole.
    Process elsewhere({folder / "vossary", "--verbose"}, environment({"XDG_DATA_HOME=" + home.path + "elsewhere"}));
    EXPECT_TRUE(elsewhere.waitFor(kTakesInput)) << elsewhere.output();
    elsewhere.signal(SIGTERM);
    EXPECT_EQ(elsewhere.wait(), 0);

    ASSERT_TRUE(walkToMap(road));
    EXPECT_EQ(terminate(), 0);
    EXPECT_EQ(withRecord(&MyDataUser::getGold), 77);
}

TEST_F(Program, AKilledGameLeavesItsProgressFreeForTheNext) {
    ASSERT_TRUE(startAtHome());
    game->signal(SIGKILL);
    // SIGKILL cannot be caught, so the program has no chance to let go of its folder. The next
    // start succeeds only if the hold ends with the process.
    EXPECT_EQ(game->wait(), 128 + SIGKILL);
    ASSERT_TRUE(startAtHome());
    EXPECT_EQ(terminate(), 0);
}
