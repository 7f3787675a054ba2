// Plays the whole game at random, from the splash on a fresh record, and stops at the first rule of the game that it
// sees broken.

#include <unistd.h>

#include <array>
#include <bitset>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <set>
#include <string_view>

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/NodeTags.h"
#include "Classes/Gameplay/Rules/Field.h"
#include "Classes/Host/HostCallbacks.h"
#include "Classes/Menus/ScreenChooseLevel.h"
#include "Classes/Menus/ScreenHelp.h"
#include "Classes/Menus/ScreenInfomation.h"
#include "Classes/Menus/ScreenMoregame.h"
#include "Classes/Menus/ScreenSflash.h"
#include "Classes/Menus/ScreenStart.h"
#include "Classes/Objects/Tool.h"
#include "tests/playtest/Bot.h"
#include "tests/playtest/Commands.h"
#include "tests/playtest/Runner.h"
#include "tests/support/GameplayAccess.h"

extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

using namespace engine;

namespace {

// Everything that the monkey must come to at least once. A board is named by its picture.
constexpr std::string_view kPlaces[] = {
    "scene splash",
    "scene home",
    "scene map",
    "scene play",
    "scene help",
    "scene about",
    "scene more games",
    "home board quit_game",
    "home board rate_game",
    "map board buy_life",
    "map board buy_gold",
    "map board buy_successful",
    "map board buy_lifefull",
    "map board map_mission1",
    "map board reward",
    "map board no_internet",
    "play board pause",
    "play board quit_level",
    "play board buy_ball",
    "play board buy_gold",
    "play board buy_life",
    "play board buy_successful",
    "play board no_internet",
    "play board outofbubble",
    "play board gameover",
    "play board gamewin",
    "play board tutorial",
    "play board tutorial_mission_clearontop",
    "play board tutorial_mission_dragon",
    "play board tutorial_mission_rescuethebabydragon",
    "play board tutorial_mission_timeattack",
    "play board tutorial_hammer",
    "play board tutorial_ball_star",
    "play board tutorial_ball_fire",
    "play board tutorial_ball_changecolor",
    "play board tutorial_ball_thunder",
    "mission endless",
    "mission clear on top",
    "mission dragon",
    "mission score",
    "mission rescue",
    "mission timer",
};
constexpr int kPlaceCount = std::size(kPlaces);
constexpr int kFirstMission = kPlaceCount - 6;

constexpr Size kShapes[] = {{576, 1024}, {1080, 2400}, {768, 1024}};
constexpr float kMostQuiet = 60;  // seconds of game time in which the game may take no input
constexpr float kGrace = 2;       // seconds that the field may take to come to what a rule expects of it at rest
constexpr int kLastLevel = 100;

// What one seed's run came to.
struct Tally {
    std::array<int, kPlaceCount> reached{};
    uint64_t digest = 1469598103934665603u;

    void mix(uint64_t value) { digest = (digest ^ value) * 1099511628211u; }
};

int placeOf(std::string_view name) {
    const auto found = std::ranges::find(kPlaces, name);
    return found == std::end(kPlaces) ? -1 : static_cast<int>(found - std::begin(kPlaces));
}

const char* sceneName() {
    const Scene* scene = stage().scene();
    const Node* layer = scene && !scene->children().empty() ? scene->children().front().get() : nullptr;
    if (dynamic_cast<const ScreenSflash*>(layer)) return "splash";
    if (dynamic_cast<const ScreenStart*>(layer)) return "home";
    if (dynamic_cast<const ScreenChooseLevel*>(layer)) return "map";
    if (dynamic_cast<const ScreenGameplay*>(layer)) return "play";
    if (dynamic_cast<const ScreenHelp*>(layer)) return "help";
    if (dynamic_cast<const ScreenInfomation*>(layer)) return "about";
    if (dynamic_cast<const ScreenMoregame*>(layer)) return "more games";
    return "none";
}

// A rule about the field at rest holds only once the field has had a moment to settle.
struct Persisting {
    // Returns true when the fault has lasted too long.
    bool note(bool faulty) {
        seconds = faulty ? seconds + stage().stepInterval() : 0;
        return seconds > kGrace;
    }

    float seconds = 0;
};

// The player's record as the monkey last saw it.
struct Progress {
    int levelCompleted = 0;
    std::array<int, kLastLevel + 1> stars{};
};

// The number of the event under way, for a crash to report.
int currentSeed = 0, currentEvent = 0;

void reportCrash() {
    char line[96];
    const int length =
        std::snprintf(line, sizeof line, "monkey: seed %i broke at event %i\n", currentSeed, currentEvent);
    if (write(STDERR_FILENO, line, length) < 0) return;
}

void reportSignal(int signal) {
    reportCrash();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

class Monkey {
public:
    Monkey(int seed, int events) : seed(seed), events(events), hand(static_cast<uint64_t>(seed) * 7919 + 17) {}

    Tally run();

private:
    // The device comes to life in the job's own process.
    void start();
    void advanceRecord();

    void act();
    void tapSomething();
    void tapAnywhere() { device->tap(anywhere()); }
    void drag();
    void twoFingers();
    void shootQuickly();
    void shootWell();
    void goAwayAndBack();
    void callFromHost();
    void jumpTheClock();
    void settleFor(float seconds) { device->wait(seconds); }

    Vec2 anywhere() { return {hand.between(0, stage().size().width), hand.between(0, stage().size().height)}; }
    void stepSome(int most) {
        for (int i = hand.among(0, most); i > 0; --i) device->step();
    }

    // Runs at the start of every step.
    void observe();
    void noteBoards(const char* scene);
    void checkPlay(ScreenGameplay& scene, bool boardOpen);
    void checkRecord();
    bool takesInput() const;
    std::string describe() const;
    [[noreturn]] void fail(const std::string& what) const;

    int seed, events;
    Random hand;
    std::unique_ptr<Device> device;
    Tally tally;

    std::string lastScene;
    std::set<std::string> openBoards;
    GAMEPLAY_STATE lastState = kState_Playing;
    bool focused = false;
    int results = 0;  // in this attempt
    float quiet = 0;
    Persisting unloaded, loose;
    Progress progress;
};

Tally Monkey::run() {
    currentSeed = seed;
    std::signal(SIGSEGV, reportSignal);
    std::signal(SIGABRT, reportSignal);
    std::signal(SIGFPE, reportSignal);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(reportCrash);
    TemporaryFolder data;
    const Size shape = kShapes[hand.among(0, 3) % std::size(kShapes)];
    device = std::make_unique<Device>(
        DeviceOptions{.frame = shape, .seed = static_cast<uint64_t>(seed), .dataFolder = data.path});
    start();
    for (currentEvent = 1; currentEvent <= events; ++currentEvent) {
        act();
        // The picture is flattened as the display would have it, which reaches what only drawing touches.
        stage().buildDrawList();
        checkRecord();
        tally.mix(static_cast<uint64_t>(placeOf("scene " + lastScene)) << 32 | stage().stepCount());
    }
    if (auto* scene = device->layer<ScreenGameplay>()) tally.mix(static_cast<uint64_t>(GameplayAccess{*scene}.score));
    tally.mix(static_cast<uint64_t>(MyDataUser::getInstance()->getGold()));
    device.reset();
    return tally;
}

void Monkey::start() {
    device->launch();
    if (hand.unit() < 0.5f) advanceRecord();
    checkRecord();
    stage().addPoll([this] { observe(); });
}

// A player who has come a long way: many levels won, gold and tools to spend, and lives at any count.
void Monkey::advanceRecord() {
    MyDataUser* record = MyDataUser::getInstance();
    // Half of them stand among the levels that bring in a mission or a tool, which show their tutorials.
    const int highest = hand.unit() < 0.5f ? hand.among(2, 14) : hand.among(15, kLastLevel);
    record->setLevelCompleted(highest);
    record->setPosMCAtLevel(highest - hand.among(0, 1));
    for (int level = 1; level < highest; ++level) record->setRateStar(MyDataUser::rateStarKey(level), hand.among(1, 3));
    record->setGold(hand.unit() < 0.6f ? hand.among(0, 3) : hand.among(0, 3000));
    record->setLife(hand.among(0, kMaxLives));
    record->setBestScore(hand.among(0, 200'000));
    record->setNumberToolHammer(hand.among(0, 40));
    record->setNumberToolBallSpecicalStar(hand.among(0, 40));
    record->setNumberToolBallExploreRow(hand.among(0, 40));
    record->setNumberToolBallBomb(hand.among(0, 40));
    record->setNumberToolBallChangeColor(hand.among(0, 40));
}

void Monkey::act() {
    // Now and then the monkey settles down to play a level through, or it would never see a level's end.
    if (hand.unit() < (focused ? 0.005f : 0.02f)) focused = !focused;
    if (focused && hand.unit() < 0.97f) {
        if (auto* scene = device->layer<ScreenGameplay>(); scene && GameplayAccess{*scene}.takesMoves()) {
            tally.mix(1000);
            shootWell();
            return stepSome(20);
        }
    }
    struct Choice {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr Choice kChoices[] = {
        {30, &Monkey::tapSomething}, {12, &Monkey::tapAnywhere}, {6, &Monkey::drag},
        {3, &Monkey::twoFingers},    {5, &Monkey::shootQuickly}, {14, &Monkey::shootWell},
        {3, &Monkey::goAwayAndBack}, {5, &Monkey::callFromHost}, {3, &Monkey::jumpTheClock},
    };
    constexpr int kOthers = 19;  // the back key, the network and a pause
    int total = kOthers;
    for (const Choice& choice : kChoices) total += choice.weight;
    int draw = hand.among(0, total - 1);
    tally.mix(static_cast<uint64_t>(draw));
    for (const Choice& choice : kChoices) {
        if ((draw -= choice.weight) < 0) {
            (this->*choice.act)();
            stepSome(20);
            return;
        }
    }
    if (draw < 5) {
        device->pressBack();
    } else if (draw < 8) {
        device->host->online = !device->host->online;
    } else {
        settleFor(hand.between(0.2f, 8));
    }
    stepSome(20);
}

// Most of what a player touches is a button, or the one row of the gold board's list.
void Monkey::tapSomething() {
    std::vector<Vec2> targets;
    for (Node* node : device->shownNodes()) {
        if (auto* button = dynamic_cast<Button*>(node); button && button->isReachable()) {
            targets.push_back(button->worldBox().centre());
        } else if (auto* list = dynamic_cast<ListView*>(node)) {
            for (Node* item : list->items()) targets.push_back(item->worldBox().centre());
        }
    }
    // In play, the swap button and the tools are touched as buttons are.
    if (auto* scene = device->layer<ScreenGameplay>()) {
        const GameplayAccess view{*scene};
        targets.push_back(view.armatureChangeBall->worldBox().centre());
        for (int tool = kTool_Hammer; tool <= kTool_ChangeColor; ++tool) {
            targets.push_back(view.tool(static_cast<TYPETOOL>(tool))->worldBox().centre());
        }
    }
    if (targets.empty()) return tapAnywhere();
    device->tap(targets[hand.among(0, static_cast<int>(targets.size()) - 1)]);
}

void Monkey::drag() { device->drag(anywhere(), anywhere(), hand.between(0, 1.2f)); }

void Monkey::twoFingers() {
    const Vec2 first = anywhere(), second = anywhere(), end = anywhere();
    stage().touchBegan({0, first});
    device->step();
    stage().touchBegan({1, second});
    device->step();
    stage().touchMoved({1, end});
    stage().touchMoved({0, (first + end) * 0.5f});
    device->step();
    const bool firstLiftsFirst = hand.unit() < 0.5f;
    stage().touchEnded(firstLiftsFirst ? Touch{0, first} : Touch{1, end});
    device->step();
    stage().touchEnded(firstLiftsFirst ? Touch{1, end} : Touch{0, first});
    device->step();
}

// Taps above the shooter as fast as a finger goes, whatever the game is doing.
void Monkey::shootQuickly() {
    auto* scene = device->layer<ScreenGameplay>();
    if (!scene) return tapAnywhere();
    const Vec2 shooter = GameplayAccess{*scene}.readyBall->getOriginalPos();
    for (int shots = hand.among(2, 6); shots > 0; --shots) {
        const float aim = hand.between(-80, 80) * kRadiansPerDegree;
        device->tap(shooter + Vec2{std::sin(aim), std::cos(aim)} * hand.between(60, 700));
        stepSome(4);
    }
}

// As the bot aims: this is what wins levels, and so reaches the boards that follow a win.
void Monkey::shootWell() {
    auto* scene = device->layer<ScreenGameplay>();
    if (!scene || !GameplayAccess{*scene}.takesMoves()) return tapSomething();
    Bot(*device, hand.next()).shoot();
}

void Monkey::goAwayAndBack() {
    device->app.enterBackground();
    device->clock->now += hand.unit() < 0.7f ? hand.between(1, 120) : hand.between(120, 4 * 3600);
    stepSome(10);
    device->app.enterForeground();
    device->step();
}

void Monkey::callFromHost() {
    // A watched video is the rarest, or gold would pile up and nothing would ever be too dear.
    const float draw = hand.unit();
    draw < 0.45f ? interstitialAdsAvailable() : draw < 0.55f ? interstitialAdsCompleted() : showBoardResult();
    device->step();
}

// The player sets his phone's clock, or the phone sleeps without the game knowing.
void Monkey::jumpTheClock() {
    const float draw = hand.unit();
    device->clock->now += draw < 0.15f  ? -hand.between(1, 900)
                          : draw < 0.8f ? hand.between(1, 3600)
                                        : hand.between(3600, 3 * 86400);
    device->step();
}

void Monkey::observe() {
    if (!device->warnings.empty()) fail("the game warns: " + device->warnings.front());
    const char* scene = sceneName();
    if (scene != lastScene) {
        lastScene = scene;
        if (const int place = placeOf(std::string("scene ") + scene); place >= 0) ++tally.reached[place];
    }
    noteBoards(scene);
    if (auto* gameplay = device->layer<ScreenGameplay>()) checkPlay(*gameplay, !openBoards.empty());

    const MyDataUser& record = *MyDataUser::getInstance();
    if (record.getGold() < 0) fail(format("the gold is %i", record.getGold()));
    if (record.getLife() < 0 || record.getLife() > kMaxLives) fail(format("the lives are %i", record.getLife()));
    for (int count :
         {record.getNumberToolHammer(), record.getNumberToolBallSpecicalStar(), record.getNumberToolBallExploreRow(),
          record.getNumberToolBallBomb(), record.getNumberToolBallChangeColor()}) {
        if (count < 0) fail(format("a tool's stock is %i", count));
    }

    // Looking for a button takes longer than a step of the game, so it is done a few times a second.
    constexpr int kStepsPerLook = 6;
    if (stage().stepCount() % kStepsPerLook == 0) {
        quiet = takesInput() ? 0 : quiet + kStepsPerLook * stage().stepInterval();
    }
    if (quiet > kMostQuiet) fail(format("the game has taken no input for %.0f s in %s", quiet, describe().c_str()));
}

// Every board is a picture laid on the scene's layer.
void Monkey::noteBoards(const char* scene) {
    std::set<std::string> open;
    const Scene* running = stage().scene();
    if (!running || running->children().empty()) return openBoards.clear();
    for (Node* node : running->children().front()->children()) {
        const auto* sprite = dynamic_cast<Sprite*>(node);
        if (!sprite || !sprite->isVisible() || !sprite->frame()) continue;
        const std::string& frame = sprite->frame()->name;
        if (!frame.starts_with("board_") || !frame.ends_with(".png")) continue;
        const std::string name = format("%s board %s", scene, frame.substr(6, frame.size() - 10).c_str());
        if (placeOf(name) < 0) continue;
        if (!openBoards.contains(name)) ++tally.reached[placeOf(name)];
        open.insert(name);
    }
    openBoards = std::move(open);
}

void Monkey::checkPlay(ScreenGameplay& scene, bool boardOpen) {
    const GameplayAccess view{scene};
    // A result board may open and be left within one step, before the next attempt is seen to begin.
    for (const std::string& call : device->host->calls) results += call.starts_with("logEventFinishGame(");
    device->host->calls.clear();
    if (results > 1) fail(format("one attempt at level %i has had %i result boards", view.level, results));
    if (view.gameState == kState_Intro && lastState != kState_Intro) {
        results = 0;
        ++tally.reached[kFirstMission + scene.getTypeMission()];
    }
    lastState = view.gameState;

    const bool atRest = view.takesMoves() && view.isAtRest() && !stage().isChangingScene();
    if (unloaded.note(atRest && (view.readyBall->isEmpty() || boardOpen))) {
        fail(view.readyBall->isEmpty() ? "the shooter holds no ball in play at rest"
                                       : "a board is on screen in play at rest");
    }

    if (scene.getTypeMission() == kMission_Endless) return;
    std::string fault;
    if (atRest) {
        const int anchor = view.anchorRow();
        std::bitset<ScreenGameplay::kRows * ScreenGameplay::kColumns> held;
        std::vector<PointInArray> reach;
        for (int column = 0; column < ScreenGameplay::kColumns; ++column) reach.push_back({anchor, column});
        while (!reach.empty()) {
            const PointInArray cell = reach.back();
            reach.pop_back();
            const size_t index = cell.row * ScreenGameplay::kColumns + cell.column;
            if (cell.row < anchor || view.ballAt(cell)->isEmpty() || held[index]) continue;
            held[index] = true;
            for (PointInArray next : ScreenGameplay::getSixBallAround(cell.row, cell.column)) {
                if (next.row >= 0) reach.push_back(next);
            }
        }
        for (int row = anchor; row < ScreenGameplay::kRows && fault.empty(); ++row) {
            for (int column = 0; column < ScreenGameplay::kColumns; ++column) {
                if (!isPlainColor(view.ballAt({row, column})->getType())) continue;
                if (row >= view.posAppearEnd) {
                    fault = format("a plain ball stands below the window, at row %i column %i", row, column);
                } else if (!held[row * ScreenGameplay::kColumns + column]) {
                    fault = format("a plain ball hangs loose at row %i column %i", row, column);
                }
                if (!fault.empty()) break;
            }
        }
    }
    if (loose.note(!fault.empty())) fail(fault + format(" of level %i", view.level));
}

void Monkey::checkRecord() {
    const MyDataUser& record = *MyDataUser::getInstance();
    const std::pair<const char*, int64_t> kept[] = {
        {"gold", record.getGold()},
        {"life", record.getLife()},
        {"endTime", record.getEndTime()},
        {"second", record.getSecond()},
        {"numberToolHammer", record.getNumberToolHammer()},
        {"numberToolBallSpecicalStar", record.getNumberToolBallSpecicalStar()},
        {"numberToolBallExploreRow", record.getNumberToolBallExploreRow()},
        {"numberToolBallBomb", record.getNumberToolBallBomb()},
        {"numberToolBallChangeColor", record.getNumberToolBallChangeColor()},
        {"posMCAtLevel", record.getPosMCAtLevel()},
        {"levelCompleted", record.getLevelCompleted()},
        {"bestScore", record.getBestScore()},
        {"music", record.getMusic()},
        {"sound", record.getSound()},
    };
    for (const auto& [key, value] : kept) {
        const int64_t stored = record.GetDataInt64(key);
        if (stored != value) {
            fail(format("the record holds %s %lld, and the store %lld", key, static_cast<long long>(value),
                        static_cast<long long>(stored)));
        }
    }
    if (record.getLevelCompleted() < progress.levelCompleted) {
        fail(format("the highest level went down from %i to %i", progress.levelCompleted, record.getLevelCompleted()));
    }
    progress.levelCompleted = record.getLevelCompleted();
    for (int level = 1; level <= kLastLevel; ++level) {
        const int stars = record.getRateStar(MyDataUser::rateStarKey(level));
        if (stars < progress.stars[level]) {
            fail(format("the stars of level %i went down from %i to %i", level, progress.stars[level], stars));
        }
        progress.stars[level] = stars;
    }
}

// Whether a player could do anything now: press a button, aim, or tap the banner away.
bool Monkey::takesInput() const {
    if (stage().isChangingScene()) return false;
    if (auto* scene = device->layer<ScreenGameplay>()) {
        const GameplayAccess view{*scene};
        if (view.variableUtility.swapTutorialActive && !view.overlayBoard->isVisible()) return true;
        if (view.takesMoves() || (view.gameState == kState_Intro && !scene->child(kTagTaskboard)->isVisible())) {
            return true;
        }
    }
    for (Node* node : device->shownNodes()) {
        if (auto* button = dynamic_cast<Button*>(node); button && button->isReachable()) return true;
    }
    return false;
}

// What a player would need to hear to find the way there again.
std::string Monkey::describe() const {
    std::string text = "the scene " + lastScene;
    for (const std::string& board : openBoards) text += ", " + board.substr(board.find("board ") + 6);
    if (auto* scene = device->layer<ScreenGameplay>()) {
        const GameplayAccess view{*scene};
        text += format(" (level %i, state %i%s, %i shots, %i s left)", view.level, view.gameState,
                       view.variableUtility.levelFinished ? ", finishing" : "", view.numberRemainBall, view.timeRemain);
    }
    return text;
}

void Monkey::fail(const std::string& what) const {
    throw std::runtime_error(format("seed %i, event %i: %s", seed, currentEvent, what.c_str()));
}

Runner::Job monkeyJob(int seed, int events) {
    return {format("playtest monkey --seed %i --events %i", seed, events),
            [=] { return pack(Monkey(seed, events).run()); }};
}

}  // namespace

bool runMonkey(Arguments& arguments) {
    const int firstSeed = arguments.number("--seed", 1), seeds = arguments.number("--seeds", 1, 1);
    const int events = arguments.number("--events", 10'000, 1);
    const bool twice = arguments.flag("--twice"), brief = arguments.flag("--brief");
    // Processor seconds for a job: a generous share for each event, as the sanitizers slow it down several times.
    Runner runner(arguments, std::max(300, events / 10));
    arguments.finish();

    std::vector<Runner::Job> jobs;
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        for (int run = 0; run < (twice ? 2 : 1); ++run) jobs.push_back(monkeyJob(seed, events));
    }
    const auto results = runner.run(jobs);

    std::array<long, kPlaceCount> reached{};
    bool replayed = true;
    for (size_t job = 0; job < results.size(); ++job) {
        if (!results[job]) continue;
        const Tally tally = unpack<Tally>(*results[job]);
        for (int place = 0; place < kPlaceCount; ++place) reached[place] += tally.reached[place];
        if (twice && job % 2 == 1 && results[job - 1] && unpack<Tally>(*results[job - 1]).digest != tally.digest) {
            std::fprintf(stderr, "%s: a second run went otherwise\n", jobs[job].name.c_str());
            replayed = false;
        }
    }
    std::puts("place,reached");
    bool everywhere = true;
    for (int place = 0; place < kPlaceCount; ++place) {
        std::printf("%.*s,%li\n", static_cast<int>(kPlaces[place].size()), kPlaces[place].data(), reached[place]);
        everywhere &= reached[place] > 0;
    }
    for (int place = 0; place < kPlaceCount; ++place) {
        if (reached[place] == 0 && !brief) {
            std::fprintf(stderr, "never reached: %.*s\n", static_cast<int>(kPlaces[place].size()),
                         kPlaces[place].data());
        }
    }
    return !runner.anyFailed() && replayed && (everywhere || brief);
}
