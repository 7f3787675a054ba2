// Saves a picture of everything a player can come upon, so that it can be looked over on any shape of screen.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <thread>

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/NodeTags.h"
#include "Classes/Menus/LevelMapEntry.h"
#include "Classes/Menus/ScreenChooseLevel.h"
#include "Classes/Menus/ScreenHelp.h"
#include "Classes/Menus/ScreenInfomation.h"
#include "Classes/Menus/ScreenMoregame.h"
#include "Classes/Menus/ScreenStart.h"
#include "Classes/Objects/BabyDragonCarrayBall.h"
#include "Classes/Objects/Bat.h"
#include "Classes/Objects/ToolTable.h"
#include "tests/playtest/Bot.h"
#include "tests/playtest/Commands.h"
#include "tests/support/GameplayAccess.h"
#include "tests/support/Player.h"

using namespace engine;

namespace {

constexpr float kPopInTime = 1;  // a board's elastic entrance, with a little to spare
constexpr int kMissionLevelsUnlocked = 40;
// Indexed by a level's mission number, so the order has to match the values of MISSION.
const char* const kMissionNames[] = {"endless", "clear-on-top", "dragon", "score", "rescue", "timer"};

MyDataUser& record() { return *MyDataUser::getInstance(); }

// Both numbers and the x must be there: "576x1024" gives 576 by 1024, while "576" fills only one
// of the two and is refused, as are sizes below 1.
Size parseFrame(const std::string& text) {
    int width = 0, height = 0;
    if (std::sscanf(text.c_str(), "%ix%i", &width, &height) != 2 || width < 1 || height < 1) {
        throw UsageError("a frame is written WIDTHxHEIGHT, not " + text);
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Leads one player through one running game from stop to stop, saving pictures on the way. The
// stops share the screen, the record and the host's online switch, so each has to leave them as
// the next expects. A screen or board that does not turn up throws, since later pictures would
// show the wrong thing.
class Tour {
public:
    Tour(const std::string& folder, Size frame) : folder(folder), player({.frame = frame, .pixels = true}) {}

    // menus launches the game and so comes first; it ends on the home menu, where map and
    // endlessMap begin and end. The stops from levelStarts on show their levels directly and need
    // no particular screen before them.
    void run() {
        menus();
        map();
        endlessMap();
        levelStarts();
        gameplayBoards();
        results();
        endlessRun();
        // Looked at last, so that a warning does not cost the pictures; only the first one is
        // reported.
        if (!player.warnings.empty()) throw std::runtime_error(player.warnings.front());
    }

private:
    void snap(const std::string& name) {
        player.screenshot(folder + "/" + name + ".png");
        std::printf("%s.png\n", name.c_str());
    }

    void expect(bool condition, const std::string& what) {
        if (!condition) throw std::runtime_error("the tour cannot go on: " + what);
    }

    template <class Scene>
    void arrive(const char* name) {
        expect(player.arrivesAt<Scene>(), std::string("no way to ") + name);
    }

    // For a button that comes in only after another press has opened its menu; pressing at once
    // could find nothing there.
    void pressWhenShown(int tag) {
        expect(player.waitUntil([&] { return player.button(tag); }, 5), format("no button %i", tag));
        player.press(tag);
    }

    void menus() {
        player.launch();
        player.wait(0.5f);
        snap("splash");
        // The sheets load on threads of their own when the game really draws, at the speed of the machine.
        for (int tries = 0; tries < 600 && !player.layer<ScreenStart>(); ++tries) {
            // Real time has to pass here for those threads to get on, and step then moves the game
            // forward. 600 tries of 50 ms allow at least 30 seconds, after which the check below
            // reports the failure.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            player.step();
        }
        arrive<ScreenStart>("the home menu");
        player.wait(1);
        snap("home");
        player.press(kTagMenuStart);
        player.wait(1);
        snap("home-modes");
        player.press(kTagMenuSetting);
        player.wait(1);
        snap("home-settings");
        player.press(kTagMenuSetting);
        player.wait(1);

        player.pressBack();
        player.wait(kPopInTime);
        snap("board-quit-game");
        player.press(kTagOk);
        player.pressBack();
        player.wait(kPopInTime);
        snap("board-rate-game");
        player.press(kTagOk);

        visitPage<ScreenHelp>(kTagSettingHelp, "help", 1);
        visitPage<ScreenInfomation>(kTagSettingAbout, "about", 1.5f);
        // visitPage returned with the about page still open, so this second picture shows the same
        // page further on.
        player.wait(8);
        snap("about-rolling");
        player.pressBack();
        arrive<ScreenStart>("the home menu");
        player.press(kTagMenuMoreGame);
        arrive<ScreenMoregame>("more games");
        player.wait(1);
        snap("more-games");
        player.press(kTagBack);
        arrive<ScreenStart>("the home menu");
    }

    // A page reached from the settings; the about page stays for the caller to look at longer.
    template <class Page>
    void visitPage(int tag, const char* name, float settle) {
        // Has to start on the home menu with the settings closed, as this press opens them to
        // reach the page's button.
        player.press(kTagMenuSetting);
        pressWhenShown(tag);
        arrive<Page>(name);
        player.wait(settle);
        snap(name);
        if (tag == kTagSettingAbout) return;
        player.press(kTagBack);
        arrive<ScreenStart>("the home menu");
    }

    void openMap(bool world) {
        arrive<ScreenStart>("the home menu");
        player.press(kTagMenuStart);
        pressWhenShown(world ? kTagModeWorld : kTagModeEndless);
        arrive<ScreenChooseLevel>("the map");
        player.wait(1);
    }

    void leaveMap() {
        player.press(kTagHome);
        arrive<ScreenStart>("the home menu");
    }

    // A part way through, with the stars that a fair player would have.
    void giveProgress() {
        player.unlock(kMissionLevelsUnlocked);
        for (int level = 1; level < kMissionLevelsUnlocked; ++level) {
            // Gives one to three stars in turn: level 1 gets 2, level 2 gets 3, level 3 gets 1.
            // The last unlocked level is left out, as one still to be played.
            record().setRateStar(MyDataUser::rateStarKey(level), 1 + level % 3);
        }
        record().setPosMCAtLevel(kMissionLevelsUnlocked);
    }

    void scrollMapTo(float offset) {
        player.scrollView()->setOffset({0, offset});
        player.wait(0.5f);
    }

    void bringIntoView(int level) {
        const float height = stage().size().height;
        // How far the button is above a line at 45% of the stage's height. With a height of 1000
        // and the button at 1450 that is 1000, so an offset of 0 becomes -1000 and the button
        // comes down to 450.
        const float below = player.levelButton(level)->worldPosition().y - 0.45f * height;
        scrollMapTo(player.scrollView()->offset().y - below);
    }

    void map() {
        openMap(true);
        snap("map-first-launch");
        leaveMap();
        giveProgress();
        openMap(true);
        snap("map-at-fox");
        scrollMapTo(0);
        snap("map-bottom");
        scrollMapTo(-2000);
        snap("map-middle");
        // Meant to lie far beyond the map's height, so this counts on the scroll view to stop at
        // the top.
        scrollMapTo(-1e6f);
        snap("map-top");

        mapBoards("");
        std::map<int, int> firstOfMission;
        const auto table = readLevelTable();
        // Counting down lets a lower level overwrite a higher one, so each mission ends up with
        // its first level. Levels count from 1 and the table from 0.
        for (int level = kMissionLevelsUnlocked; level >= 1; --level) firstOfMission[table[level - 1].mission] = level;
        for (const auto& [mission, level] : firstOfMission) {
            bringIntoView(level);
            player.tap(player.levelButton(level));
            player.wait(kPopInTime);
            snap(format("map-mission-%s", kMissionNames[mission]));
            player.press(kTagClose);
        }
        leaveMap();

        // The fox's walk to a tenth level pays a reward.
        player.unlock(kMissionLevelsUnlocked + 10);
        // Differs from reopenMap in the second argument, which is true here for an arrival with
        // the walk.
        player.show(ScreenChooseLevel::scene(false, true, true));
        expect(player.waitUntil([&] { return player.shown("board_reward.png"); }, 8), "no reward board");
        player.wait(kPopInTime);
        snap("map-board-reward");
        player.press(kTagClose);
        player.wait(kPopInTime);
        snap("map-board-mission-on-arrival");
        // Closing the reward has brought up a mission board, which has to go too before the map is
        // left.
        player.press(kTagClose);
        leaveMap();
        giveProgress();
    }

    // By way of the home menu, as a player would: a map that took the place of a map would drop the art they share.
    void reopenMap(bool world) {
        if (player.layer<ScreenChooseLevel>()) leaveMap();
        player.show(ScreenChooseLevel::scene(false, false, world));
        arrive<ScreenChooseLevel>("the map");
        player.wait(1);
    }

    // The boards of the top bar, in their order of discovery; `mode` goes into the names.
    void mapBoards(const std::string& mode) {
        record().setLife(kMaxLives);
        player.host->online = true;
        // Opened anew after the lives are set, so that the map is built with them.
        reopenMap(mode.empty());
        player.press(kTagLifePlus);
        player.wait(kPopInTime);
        snap("map" + mode + "-board-buy-life");
        player.press(kTagBuy);
        player.wait(kPopInTime);
        snap("map" + mode + "-board-life-full");
        player.press(kTagClose);

        record().setLife(2);
        // Just the price of one life, so with two lives the purchase that was turned down above
        // now goes through.
        record().setGold(kLifePrice);
        reopenMap(mode.empty());
        snap("map" + mode + "-lives-counting");
        player.press(kTagLifePlus);
        player.press(kTagBuy);
        player.wait(kPopInTime);
        snap("map" + mode + "-board-purchase-done");
        player.press(kTagClose);

        player.press(kTagGoldPlus);
        player.wait(kPopInTime);
        snap("map" + mode + "-board-gold");
        player.press(kTagClose);
        // The same button leads to a different board without a connection. The switch is turned
        // back on below for the stops that follow.
        player.host->online = false;
        player.press(kTagGoldPlus);
        player.wait(kPopInTime);
        snap("map" + mode + "-board-no-internet");
        player.press(kTagClose);
        player.host->online = true;
        record().setLife(kMaxLives);
        record().setGold(10);
    }

    void endlessMap() {
        openMap(false);
        snap("map-endless");
        // The suffix does two jobs: it keeps these names apart from the world map's, and because
        // it is not empty, mapBoards reopens the endless map.
        mapBoards("-endless");
        leaveMap();
    }

    // Looks up the level anew on each call, because startLevel replaces it. A level has to be on
    // the screen.
    GameplayAccess play() const { return GameplayAccess(*player.layer<ScreenGameplay>()); }

    void startLevel(int level) {
        // Filled up each time, so that the many levels started here do not run short of lives.
        record().setLife(kMaxLives);
        player.show(ScreenGameplay::scene(level, record().getLevelCompleted(), 0));
        expect(player.layer<ScreenGameplay>(), "no level");
    }

    void waitWhile(const std::function<bool()>& condition, const char* what) {
        expect(player.waitUntil([&] { return !condition(); }), what);
    }

    // The banner of each mission, and every lesson, each on its first level.
    void levelStarts() {
        std::map<int, int> firstOfMission;
        const auto table = readLevelTable();
        // Only the first twelve levels are searched here; gameplayBoards takes its levels from 13
        // to 30, past the tutorials below.
        for (int level = 12; level >= 1; --level) firstOfMission[table[level - 1].mission] = level;
        for (const auto& [mission, level] : firstOfMission) {
            startLevel(level);
            player.wait(0.8f);
            snap(format("banner-%s", kMissionNames[mission]));
        }
        startLevel(0);
        player.wait(0.8f);
        snap("banner-endless");

        for (int level : {1, 2, 4, 6, 7, 8, 9, 10, 11, 12}) {
            startLevel(level);
            // The lesson is pictured only once the banner has gone, or the banner would be in the
            // picture too.
            waitWhile([&] { return play().scene.child(kTagTaskboard)->isVisible(); }, "the banner goes on");
            player.wait(kPopInTime);
            snap(format("tutorial-level-%i", level));
            if (level != 1) continue;
            player.tap(stage().size().centre());
            player.wait(0.7f);
            snap("tutorial-level-1-hand");
        }
    }

    // A few shots of the bot, so that the field is no longer as it was built.
    void shoot(Bot& bot, int shots) {
        for (int shot = 0; shot < shots && bot.shoot(); ++shot) {
        }
        bot.waitForTurn();
    }

    bool isFalling() const {
        return std::ranges::any_of(play().poolBallFalling, [](const Ball* ball) { return ball->isVisible(); });
    }

    // Shoots until it has caught a burst and then balls on their way down.
    void effectsInPlay(Bot& bot) {
        bool burst = false, fell = false;
        for (int shot = 0; shot < 40 && !fell; ++shot) {
            expect(bot.shoot(), "the level ended before anything fell");
            // The limit keeps a shot that bursts nothing from holding up the next. The burst has
            // to be caught first, and the same shot may then go on to give the fall.
            if (!burst && player.waitUntil([&] { return play().isBursting(); }, 1)) {
                player.wait(0.1f);
                snap("play-effects"), burst = true;
            }
            if (burst && player.waitUntil([&] { return isFalling(); }, 2)) {
                player.wait(0.3f);
                snap("play-effects-falling"), fell = true;
            }
        }
        expect(fell, "nothing fell");
        bot.waitForTurn();
    }

    void gameplayBoards() {
        std::map<int, int> firstOfMission;
        const auto table = readLevelTable();
        for (int level = 30; level >= 13; --level) firstOfMission[table[level - 1].mission] = level;
        for (const auto& [mission, level] : firstOfMission) {
            startLevel(level);
            Bot bot(player, level);
            shoot(bot, 3);
            snap(format("play-%s", kMissionNames[mission]));
        }

        // With none of a tool left, its place in the bar sells more.
        for (const ToolInfo& tool : kTools) tool.storeCount(0);
        // The map is sorted by mission, so this is the level of the lowest mission number found
        // above. It starts after the tools are emptied, so that the bar is built without them.
        startLevel(firstOfMission.begin()->second);
        Bot bot(player, 7);
        effectsInPlay(bot);

        player.press(kTagPause);
        player.wait(kPopInTime);
        snap("board-pause");
        player.press(kTagHomePause);
        player.wait(kPopInTime);
        snap("board-quit-level");
        player.press(kTagClose);
        player.press(kTagPauseClose);
        player.wait(kPopInTime);

        // Without gold, choosing a pack opens the gold board or, with no connection, the one about
        // the internet.
        MyDataUser::getInstance()->setGold(0);
        player.press(kTagBuyBomb);
        player.wait(kPopInTime);
        snap("board-tool-shop");
        player.press(kTagBuyPack2);
        player.wait(kPopInTime);
        snap("board-gold");
        player.press(kTagClose);
        player.host->online = false;
        player.press(kTagBuyPack2);
        player.wait(kPopInTime);
        snap("board-no-internet");
        player.press(kTagClose);
        player.host->online = true;
        player.press(kTagClose);

        // Set here and not before the level, because startLevel fills the lives. With one left, a
        // retry from the pause board asks to buy more, and the gold set below pays for it.
        record().setLife(1);
        record().setGold(10);
        player.press(kTagPause);
        player.press(kTagRetryPause);
        player.wait(kPopInTime);
        snap("board-buy-life");
        player.press(kTagBuy);
        player.wait(kPopInTime);
        snap("board-buy-successful");
        player.press(kTagClose);
    }

    // The careless bot loses and the careful one wins, given a few goes.
    void results() {
        record().setGold(10);
        for (int seed = 1;; ++seed) {
            // The loop has no end of its own; this check stops it after 20 seeds, each of which
            // plays level 5 from the start.
            expect(seed <= 20, "the careless bot never ran out of balls");
            startLevel(5);
            if (Bot(player, seed, Bot::Style::Careless).play() == kState_OutOfBubble) break;
        }
        player.wait(kPopInTime);
        snap("board-out-of-bubble");
        player.press(kTagClose);
        expect(player.waitUntil([&] { return player.button(kTagRetryGameOver); }, 10), "no game over");
        player.wait(2 * kPopInTime);  // and the gold counter has gone
        snap("board-game-over");

        for (int seed = 1;; ++seed) {
            expect(seed <= 20, "the bot never won");
            startLevel(3);
            Bot careful(player, seed);
            if (careful.play() != kState_GameWin) continue;
            expect(player.waitUntil([&] { return player.button(kTagNextWin); }, 30), "no win board");
            player.wait(kPopInTime);
            snap("board-win");
            break;
        }
    }

    // Plays until each carrier has been seen in flight, well inside the window; a short window may take more runs.
    void endlessRun() {
        bool batSeen = false, hatchlingSeen = false;
        const auto inView = [](const Carrier* carrier) {
            // On a stage 1024 high this takes heights between 256 and about 870, so a carrier at
            // the very edge does not count.
            const float y = carrier->worldPosition().y;
            return carrier->isFlying() && y > 0.25f * stage().size().height && y < 0.85f * stage().size().height;
        };
        // What was seen carries over, so a later run needs only the carrier still missing. The
        // runs get seeds 11 to 15.
        for (int run = 1; run <= 5 && !(batSeen && hatchlingSeen); ++run) {
            startLevel(0);
            Bot bot(player, 10 + run);
            for (int shot = 0; !(batSeen && hatchlingSeen) && bot.shoot(); ++shot) {
                // shot counts from 0 and the bot has already shot when the body runs, so this
                // comes after the eleventh shot.
                if (run == 1 && shot == 10) snap("play-endless");
                if (!batSeen && inView(play().bat)) snap("play-endless-bat"), batSeen = true;
                if (!hatchlingSeen && inView(play().babyDragonCarrayBall)) {
                    snap("play-endless-hatchling"), hatchlingSeen = true;
                }
            }
        }
        expect(batSeen && hatchlingSeen, "the carriers did not both come");
    }

    std::string folder;
    Player player;
};

}  // namespace

bool runTour(Arguments& arguments) {
    const Size frame = parseFrame(arguments.text("--frame").value_or("576x1024"));
    const auto folder = arguments.nextText();
    if (!folder) throw UsageError("the tour needs a folder for its pictures");
    // The command line is dealt with before the folder is made, so a usage error leaves no folder
    // behind.
    arguments.finish();
    std::filesystem::create_directories(*folder);
    Tour(*folder, frame).run();
    return true;
}
