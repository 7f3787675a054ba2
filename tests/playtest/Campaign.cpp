// Plays the whole world on one record, as a player would: from the first launch through the menus to the win of the
// last level, retrying what is lost and waiting for lives when they run out. It checks what the record holds at every
// step against what was won.
//
// With --kills it plays the first wins again and again, each time killed at the next write to the record, and sees
// that what the next launch finds is a record that play can make. With --faults the game is also killed and launched
// again before the third level, so that a launch finds the record and the log that a kill leaves as well as nothing,
// and the play is made again for each call of each kind of fault, that call failing once: a write or sync that fails
// with an I/O error, a write that finds the disk full, a write or sync that fails once its bytes have landed, a lock of
// the record that the file system refuses, an open of the record, its log or its journal that fails with an I/O
// error or for want of a descriptor, and a read of them that fails with an I/O error. Play goes on; the fault must
// come, saving must never be turned off, and the end must leave the same record as a play without the fault. --room
// gives the record only so many bytes of disk, and its end must leave the same record too.

#include <array>
#include <cerrno>
#include <cstdio>
#include <map>

#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/NodeTags.h"
#include "Classes/Menus/LevelMapEntry.h"
#include "Classes/Menus/ScreenChooseLevel.h"
#include "Classes/Menus/ScreenStart.h"
#include "engine/base/Log.h"
#include "engine/data/Store.h"
#include "engine/platform/Platform.h"
#include "tests/playtest/Bot.h"
#include "tests/playtest/Commands.h"
#include "tests/playtest/Runner.h"
#include "tests/support/GameplayAccess.h"
#include "tests/support/Player.h"
#include "tests/support/Writes.h"

using namespace engine;

namespace {

constexpr int kMostAttempts = 40;  // at one level; the bot wins each well within that
constexpr int kSecondsPerLife = 30 * 60;
constexpr std::array<int, 5> kFirstTools{3, 1, 1, 1, 1}, kRewardTools{3, 1, 1, 1, 1};
constexpr int kRewardEvery = 10;

MyDataUser& record() { return *MyDataUser::getInstance(); }

// As the next launch would read it.
int stored(const std::string& key) { return record().GetDataInt(key); }

// In the order of the bottom bar.
std::array<int, 5> storedTools() {
    return {stored("numberToolHammer"), stored("numberToolBallSpecicalStar"), stored("numberToolBallExploreRow"),
            stored("numberToolBallBomb"), stored("numberToolBallChangeColor")};
}

struct Totals {
    int attempts = 0, losses = 0, waits = 0, rewards = 0;
    int stars = 0;
    double minutesWaited = 0, minutesPlayed = 0;
};

class Campaign {
public:
    // Up to the win of level `wins`, on the record kept in that folder.
    Campaign(uint64_t seed, const std::string& folder, int wins) : seed(seed), wins(wins), folder(folder) {
        startDevice();
    }

    // A disk that fails is said to fail, and nothing else may be said.
    Campaign& onAFailingDisk() {
        failingDisk = true;
        return *this;
    }

    // With the mission board of that level open on the map, the game is killed and launched again: from then on, play
    // goes on from what the record held.
    Campaign& killedAndLaunchedBefore(int number) {
        launchAgainAt = number;
        return *this;
    }

    // Called once each win has been taken, with the map shown.
    Campaign& afterEachWin(std::function<void(int level)> then) {
        afterWin = std::move(then);
        return *this;
    }

    // Ends the game, and returns every warning of the play, to those of the game's very end.
    std::vector<std::string> end() {
        player.reset();
        return said;
    }

    Totals run() {
        launch();
        arrive<ScreenChooseLevel>("the map");
        player->tap(levelButton(1));
        for (int level = 1; level <= wins; ++level) {
            playToWin(level);
            if (afterWin) afterWin(level);
        }
        checkRecord();
        for (const std::string& warning : said) {
            expect(failingDisk && warning.starts_with("Progress "), warning);
        }
        return totals;
    }

private:
    void expect(bool condition, const std::string& what) {
        if (!condition) throw std::runtime_error(format("at level %i: %s", level, what.c_str()));
    }

    template <class Scene>
    void arrive(const char* name) {
        expect(player->arrivesAt<Scene>(), std::string("there is no way to ") + name);
    }

    void pressWhenShown(int tag) {
        expect(player->waitUntil([&] { return player->button(tag); }, 30), format("button %i never comes", tag));
        player->press(tag);
    }

    Button* levelButton(int number) {
        Button* button = player->levelButton(number);
        expect(button && button->isReachable(), format("the button of level %i is out of reach", number));
        return button;
    }

    // A device of its own for each launch, with the clock going on from the last; what is said is heard to the end of
    // each.
    void startDevice() {
        const std::optional<double> now = player ? std::optional(player->clock->now) : std::nullopt;
        player.reset();
        player = std::make_unique<Player>(DeviceOptions{.seed = seed, .dataFolder = folder});
        if (now) player->clock->now = *now;
        platform().log = [log = platform().log, this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Warning) said.push_back(line);
            log(level, line);
        };
    }

    void launch() {
        player->launch();
        expect(stored("levelCompleted") == 1 && storedTools() == kFirstTools, "the first record is not as seeded");
        arrive<ScreenStart>("the home menu");
        player->press(kTagMenuStart);
        pressWhenShown(kTagModeWorld);
    }

    GameplayAccess play() const { return GameplayAccess(*player->layer<ScreenGameplay>()); }

    // From the map, with the mission board of this level open or about to be.
    void playToWin(int number) {
        level = number;
        for (int attempt = 1;; ++attempt) {
            expect(attempt <= kMostAttempts, "the bot cannot win it");
            if (attempt == 1 || player->layer<ScreenChooseLevel>()) startFromMap();
            ++totals.attempts;
            livesBefore = stored("life");
            const double startedAt = player->clock->now;
            // The first go at a level is made in haste, so that lives run out as they do for most players.
            const Bot::Style style = attempt == 1 ? Bot::Style::Careless : Bot::Style::Careful;
            const GAMEPLAY_STATE end = Bot(*player, seed << 32 | (level << 8) | attempt, style).play();
            totals.minutesPlayed += (player->clock->now - startedAt) / 60;
            if (end == kState_GameWin) return takeWin();
            takeLoss();
        }
    }

    void startFromMap() {
        arrive<ScreenChooseLevel>("the map");
        // Not by its play button, which has the tag of one level's button.
        const std::string missionBoard = format("board_map_mission%i.png", table[level - 1].mission);
        const auto boardOpens = [&] {
            return player->waitUntil([&] { return player->shown(missionBoard) || player->shown("board_reward.png"); },
                                     60);
        };
        expect(boardOpens(), "the mission board does not open");
        if (player->shown("board_reward.png")) {
            takeReward();
            expect(boardOpens(), "the mission board does not follow the reward");
        }
        if (level == launchAgainAt) {
            launchAgainAt = 0;
            launchAgain();
            expect(boardOpens(), "the mission board does not open after the launch");
        }
        expect(level % kRewardEvery != 0 || rewardedAt == level, "the tenth level brought no reward");
        expect(player->showsText(format("L%i", level)), "the mission board is of another level");
        player->press(kTagPlay);
        arrive<ScreenGameplay>("the level");
        expect(play().level == level, format("level %i began instead", play().level));
    }

    // Killed as the system kills a game that it needs the memory of: the record's log is not folded into the file, so
    // the next launch finds the log as a kill leaves it. Its end is made to fold nothing by failing every write to the
    // files that are open. A value that still waits for a write is lost at a kill, as no store can help, so then the
    // game ends as it does when the player leaves it.
    void launchAgain() {
        if (store().saving() == Store::Saving::Kept) writes::makeOpenFilesStale();
        startDevice();
        player->launch();
        arrive<ScreenStart>("the home menu after the launch");
        player->press(kTagMenuStart);
        pressWhenShown(kTagModeWorld);
        arrive<ScreenChooseLevel>("the map after the launch");
        expect(stored("levelCompleted") == level, "the launch found another record");
        player->tap(levelButton(level));
    }

    void takeReward() {
        expect(level % kRewardEvery == 0 && rewardedAt != level, "a reward came out of turn");
        rewardedAt = level;
        ++totals.rewards;
        std::array<int, 5> expected = kFirstTools;
        for (size_t i = 0; i < expected.size(); ++i) expected[i] += totals.rewards * kRewardTools[i];
        expect(storedTools() == expected, "the reward did not add its tools to the record");
        pressWhenShown(kTagClose);
    }

    // The stars that the win board shows, against those that the score earned.
    int starsOnWinBoard() const {
        int shown = 0;
        for (int star = 1; star <= 3; ++star) shown += player->shown(format("star_win_%i.png", star)) != nullptr;
        return shown;
    }

    int starsForScore() const {
        const GameplayAccess view = play();
        int stars = 0;
        for (int percent : {20, 50, 100}) stars += view.score * 100 >= view.maxScore * percent;
        return std::max(1, stars);
    }

    // The next button works once the stars have landed, so by then the board shows them all.
    void takeWin() {
        expect(player->waitUntil([&] { return player->button(kTagNextWin); }, 30), "the win board lets nobody on");
        const int stars = won[level - 1] = starsOnWinBoard();
        expect(stars == starsForScore(),
               format("%i stars are shown for %i points of %i", stars, play().score, play().maxScore));
        player->press(kTagNextWin);
        arrive<ScreenChooseLevel>("the map after the win");
        expect(stored("levelCompleted") == level + 1, "the next level was not unlocked");
        expect(stored(MyDataUser::rateStarKey(level)) == stars, "the stars were not stored as shown");
    }

    void takeLoss() {
        ++totals.losses;
        if (play().gameState == kState_OutOfBubble) pressWhenShown(kTagClose);  // no continue
        expect(player->waitUntil([&] { return player->button(kTagRetryGameOver); }, 60), "no game-over board");
        expect(stored(MyDataUser::rateStarKey(level)) == 0 && stored("levelCompleted") == level,
               "a loss changed the stars or the levels");
        expect(stored("life") == livesBefore - 1, "a loss did not cost exactly one life");
        if (stored("life") > 0) return player->press(kTagRetryGameOver);
        player->press(kTagHomeGameOver);
        arrive<ScreenChooseLevel>("the map after a loss");
        waitForLife();
        player->tap(levelButton(level));
    }

    // The phone is put down and picked up again a minute later, until a life has come back.
    void waitForLife() {
        ++totals.waits;
        const double from = player->clock->now;
        while (stored("life") == 0) {
            expect(player->clock->now - from <= kSecondsPerLife + 60, "no life came back within half an hour");
            player->clock->now += 60;
            player->wait(1);
        }
        expect(stored("life") == 1, "more than one life came back");
        totals.minutesWaited += (player->clock->now - from) / 60;
    }

    void checkRecord() {
        expect(totals.rewards == wins / kRewardEvery, format("%i rewards were paid", totals.rewards));
        for (int number = 1; number <= wins; ++number) {
            totals.stars += won[number - 1];
            const Sprite* crown = levelButton(number)->child<Sprite>(kTagLevelStars);
            const std::string seen = crown && crown->isVisible() ? crown->frame()->name : "";
            if (seen != format("level_star%i.png", won[number - 1])) {
                throw std::runtime_error(
                    format("level %i shows %s for %i stars", number, seen.c_str(), won[number - 1]));
            }
        }
    }

    uint64_t seed;
    int wins;
    std::string folder;
    bool failingDisk = false;
    int launchAgainAt = 0;
    std::function<void(int level)> afterWin;
    std::vector<std::string> said;  // outlives the game, which warns to its end
    std::unique_ptr<Player> player;
    std::vector<LevelMapEntry> table = readLevelTable();
    int level = 0, rewardedAt = 0, livesBefore = 0;
    std::array<int, kLevelCount> won{};
    Totals totals;
};

// The rules that every record which play leaves behind keeps, at any moment. Each follows from how the game changes
// the record; the last two from how the campaign plays. Empty when all hold.
std::string whatNoPlayMakes() {
    const MyDataUser& r = record();
    std::vector<std::string> broken;
    const auto rule = [&](bool holds, const std::string& what) {
        if (!holds) broken.push_back(what);
    };
    const int unlocked = r.getLevelCompleted(), fox = r.getPosMCAtLevel();
    // A win of the highest unlocked level unlocks the next one and gives the won one its stars; no other level has any.
    rule(unlocked >= 1 && unlocked <= kLevelCount + 1, format("level %i is the highest unlocked", unlocked));
    for (int level = 1; level <= kLevelCount; ++level) {
        const int stars = r.getRateStar(MyDataUser::rateStarKey(level));
        rule(level < unlocked ? stars >= 1 && stars <= 3 : stars == 0,
             format("level %i has %i stars with level %i the highest unlocked", level, stars, unlocked));
    }
    // The fox steps onto a newly unlocked level, one level at a time, and only there.
    rule(fox >= 1 && (fox == unlocked || fox == unlocked - 1),
         format("the fox stands at level %i with level %i the highest unlocked", fox, unlocked));
    // Lives come back up to five, and the countdown stands at its full half hour with the fifth.
    rule(r.getLife() >= 0 && r.getLife() <= kMaxLives, format("%i lives", r.getLife()));
    rule(r.getSecond() >= 0 && r.getSecond() <= kSecondsPerLife, format("a countdown of %i seconds", r.getSecond()));
    rule(r.getLife() < kMaxLives || r.getSecond() == kSecondsPerLife,
         format("full lives with a countdown of %i seconds", r.getSecond()));
    rule(r.getMusic() == 0 || r.getMusic() == 1, "a music switch that is neither on nor off");
    rule(r.getSound() == 0 || r.getSound() == 1, "a sound switch that is neither on nor off");
    // The bot uses no tools and buys nothing, so the tools are the first ones and a reward for each tenth level the fox
    // has stepped onto, and the gold is what the first launch gave.
    std::array<int, 5> tools = kFirstTools;
    for (size_t i = 0; i < tools.size(); ++i) tools[i] += fox / kRewardEvery * kRewardTools[i];
    rule(storedTools() == tools,
         format("the fox at level %i with hammers %i, stars %i, rows %i, bombs %i, colours %i", fox,
                r.getNumberToolHammer(), r.getNumberToolBallSpecicalStar(), r.getNumberToolBallExploreRow(),
                r.getNumberToolBallBomb(), r.getNumberToolBallChangeColor()));
    rule(r.getGold() == 10, format("%i gold", r.getGold()));
    std::string text;
    for (const std::string& what : broken) text += (text.empty() ? "" : "; ") + what;
    return text;
}

// Plays in a child that is killed at that write to the record, and then looks at the record as the next launch finds
// it. Returns how that record breaks the rules; empty when it keeps them.
std::string killedAtWrite(uint64_t seed, int wins, int64_t write) {
    const TemporaryFolder data;
    const bool killed = writes::endedByKill([&] {
        writes::killAt(write);
        Campaign(seed, data.path, wins).run();
    });
    if (!killed) throw std::runtime_error("the write never came");
    const Device nextLaunch{{.seed = seed, .dataFolder = data.path}};
    return whatNoPlayMakes();
}

// What the record holds in that folder, as the next launch reads it, a line for each value that play sets.
std::string recordIn(uint64_t seed, const std::string& folder) {
    const Device nextLaunch{{.seed = seed, .dataFolder = folder}};
    const MyDataUser& r = record();
    std::string text =
        format("level %i open, the fox at %i, %i lives, %i s left at %lli, %i gold, tools", r.getLevelCompleted(),
               r.getPosMCAtLevel(), r.getLife(), r.getSecond(), static_cast<long long>(r.getEndTime()), r.getGold());
    for (const int count : storedTools()) text += format(" %i", count);
    text += ", stars";
    for (int level = 1; level <= kLevelCount; ++level)
        text += format(" %i", r.getRateStar(MyDataUser::rateStarKey(level)));
    return text;
}

// Whole, as the store holds it: a line for each key.
std::string storedIn(const std::string& folder) {
    const engine::Store store(folder + "progress.sqlite");
    std::string text;
    for (const auto& [key, value] : store.all()) text += key + '\t' + value + '\n';
    return text;
}

using Disk = std::function<void()>;

// Plays the campaign on a disk made to fail so, or on a faultless one, where no warning may come, when `fault` is
// empty. Says how the record it leaves differs from `expected`; empty when it is the same. With no `expected`, it
// returns the number of writes and syncs, and the record.
std::string playOnDisk(uint64_t seed, int wins, const Disk& fault, const std::optional<std::string>& expected) {
    const TemporaryFolder data;
    writes::count();
    if (fault) fault();
    {
        // The game holds its record alone, so it is read once the game has ended.
        Campaign campaign(seed, data.path, wins);
        if (fault) campaign.onAFailingDisk();
        campaign.run();
    }
    const std::string stored = storedIn(data.path);
    if (!expected) return format("%lli\n", static_cast<long long>(writes::diskCalls())) + stored;
    return stored == *expected ? "" : recordIn(seed, data.path);
}

// The faultless play, in a job of its own: the writes and syncs that it makes, and the record that it leaves.
std::optional<std::pair<int64_t, std::string>> faultlessPlay(uint64_t seed, int wins, Runner& runner) {
    const auto result =
        runner.run({{"the campaign without a fault", [=] { return playOnDisk(seed, wins, nullptr, std::nullopt); }}});
    if (!result[0]) return std::nullopt;
    const size_t end = result[0]->find('\n');
    return std::pair{std::stoll(result[0]->substr(0, end)), result[0]->substr(end + 1)};
}

// Runs the jobs and prints what each found; a job that failed is told of on stderr and gives nothing.
std::vector<std::optional<std::string>> runAndPrint(Runner& runner, const std::vector<Runner::Job>& jobs) {
    const auto results = runner.run(jobs);
    for (size_t i = 0; i < results.size(); ++i) {
        if (results[i] && !results[i]->empty()) std::printf("%s: %s\n", jobs[i].name.c_str(), results[i]->c_str());
    }
    return results;
}

// Runs the jobs and prints what each found, and then the summary with how many found something; true when none did
// and none failed.
bool runAndReport(Runner& runner, const std::vector<Runner::Job>& jobs, const std::string& summary) {
    const auto results = runAndPrint(runner, jobs);
    const auto found = std::ranges::count_if(results, [](const auto& result) { return result && !result->empty(); });
    std::printf("%s: %i\n", summary.c_str(), static_cast<int>(found));
    return found == 0 && !runner.anyFailed();
}

bool runKills(uint64_t seed, int wins, Arguments& arguments) {
    Runner runner(arguments);
    arguments.finish();
    const auto counted = runner.run({{"counting the writes", [&] {
                                          const TemporaryFolder data;
                                          writes::count();
                                          Campaign(seed, data.path, wins).run();
                                          return std::to_string(writes::made());
                                      }}});
    if (!counted[0]) return false;
    const int64_t total = std::stoll(*counted[0]);
    std::vector<Runner::Job> jobs;
    for (int64_t write = 1; write <= total; ++write) {
        jobs.push_back({format("campaign --seed %i --wins %i killed at write %lli", static_cast<int>(seed), wins,
                               static_cast<long long>(write)),
                        [=] { return killedAtWrite(seed, wins, write); }});
    }
    return runAndReport(runner, jobs,
                        format("%lli writes up to the win of level %i; killed at one, the records that no play makes",
                               static_cast<long long>(total), wins));
}

// The calls of one kind that the record and its log meet in a play, counted from its start.
struct Calls {
    const char* what;                  // as the summary names them
    Disk watch;                        // before the play
    std::function<int64_t()> counted;  // after it
};

// The record, its log, and the journal that SQLite opens beside it as it makes the record.
const std::vector<std::string> kRecordFiles{"/progress.sqlite", "/progress.sqlite-wal", "/progress.sqlite-journal"};
constexpr int64_t kNoCallFails = int64_t{1} << 40;

const Calls kDiskCalls{"writes and syncs", writes::count, writes::diskCalls};
const Calls kWrites{"writes", writes::count, writes::made};
// Locks and their unlocks are each one call on the record's file, whichever lock SQLite takes.
const Calls kLocks{"locks of the record",
                   [] { writes::failSystemCalls(writes::SystemCall::Lock, "/progress.sqlite", kNoCallFails, 0, 0); },
                   writes::systemCallsSince};
const Calls kOpens{"opens of the record or its log",
                   [] { writes::failSystemCalls(writes::SystemCall::Open, kRecordFiles, kNoCallFails, 0, 0); },
                   writes::systemCallsSince};
const Calls kReads{"reads of the record or its log",
                   [] { writes::failSystemCalls(writes::SystemCall::Read, kRecordFiles, kNoCallFails, 0, 0); },
                   writes::systemCallsSince};

// A fault that a disk, a file system or a kernel makes at one call, and the calls it is played at.
struct FaultKind {
    const char* word;  // for --kind
    const char* name;  // as the summary names it
    const Calls& calls;
    std::function<void(int64_t call)> make;
};

// A write that the disk says it could not make though it holds its bytes is the commonest of them; a lock refused once
// is a network folder's lock service that missed one answer, and an open that fails a disk's or a kernel's at its
// limit of open files.
const FaultKind kFaultKinds[] = {
    {"io", "an I/O error", kDiskCalls, [](int64_t call) { writes::failAt(call, writes::Fault::IoError); }},
    {"full", "a full disk", kWrites, [](int64_t write) { writes::failWriteAt(write, writes::Fault::DiskFull); }},
    {"landed", "an I/O error after the bytes landed", kDiskCalls,
     [](int64_t call) { writes::failAt(call, writes::Fault::IoErrorOnceLanded); }},
    {"lock", "a lock refused", kLocks,
     [](int64_t lock) { writes::failSystemCalls(writes::SystemCall::Lock, "/progress.sqlite", lock, 1, ENOLCK); }},
    {"open", "an open that fails with an I/O error", kOpens,
     [](int64_t open) { writes::failSystemCalls(writes::SystemCall::Open, kRecordFiles, open, 1, EIO); }},
    {"descriptors", "an open with no descriptor left", kOpens,
     [](int64_t open) { writes::failSystemCalls(writes::SystemCall::Open, kRecordFiles, open, 1, EMFILE); }},
    {"read", "a read that fails with an I/O error", kReads,
     [](int64_t read) { writes::failSystemCalls(writes::SystemCall::Read, kRecordFiles, read, 1, EIO); }},
};

// Before the third level, or the last of a shorter campaign, so that the faults meet a launch that finds a killed
// game's record and log as well as the first, and a longer campaign begins as the shorter ones do.
int launchAgainAt(int wins) { return std::min(wins, 3); }

// Plays the campaign with one fault, and says what went wrong: that the fault never came, what the store said beside
// it (saving turned off above all), what the play met, and the record it left when that is unlike `expected`. Empty
// when the fault came and nothing else did.
std::string playWithFault(uint64_t seed, int wins, const Disk& fault, const std::string& expected) {
    const TemporaryFolder data;
    writes::count();
    fault();
    Campaign campaign(seed, data.path, wins);
    std::string stopped;
    try {
        campaign.onAFailingDisk().killedAndLaunchedBefore(launchAgainAt(wins)).run();
    } catch (const std::exception& error) {
        stopped = error.what();
    }
    // To the very end of the game, when the store writes what waits and lets the record go.
    const std::vector<std::string> said = campaign.end();
    if (!writes::faultCame()) return "the fault never came";
    std::string found;
    const auto add = [&](const std::string& what) { found += (found.empty() ? "" : "; ") + what; };
    for (const std::string& warning : writes::besideFaults(said)) add("said \"" + warning + "\"");
    if (!stopped.empty()) add("the play stopped " + stopped);
    if (storedIn(data.path) != expected) add("left " + recordIn(seed, data.path));
    return found;
}

// Each kind of fault in turn, at each call of its kind in turn, or at every so many of them, or at the one that --call
// names: the call fails once, and play goes on. With --after-win only the calls after the win of that level are
// played: up to there, the campaign makes the same calls as one that ends at that win.
// What the faultless plays found: for each count of calls, those made before the calls that are played and those made
// in all; and the record that every faultless play leaves.
struct Counted {
    std::map<const Calls*, std::pair<int64_t, int64_t>> calls;
    std::string record;
};

// Each count in a faultless play of its own, and all of them must leave the same record.
std::optional<Counted> countCalls(uint64_t seed, int wins, int afterWin, const std::vector<const FaultKind*>& kinds,
                                  Runner& runner) {
    std::vector<const Calls*> counters;
    for (const FaultKind* kind : kinds) {
        if (std::ranges::find(counters, &kind->calls) == counters.end()) counters.push_back(&kind->calls);
    }
    std::vector<Runner::Job> counting;
    for (const Calls* calls : counters) {
        counting.push_back({format("the campaign without a fault, counting its %s", calls->what), [=] {
                                const TemporaryFolder data;
                                writes::count();
                                calls->watch();
                                int64_t before = 0;
                                Campaign(seed, data.path, wins)
                                    .killedAndLaunchedBefore(launchAgainAt(wins))
                                    .afterEachWin([&](int level) {
                                        if (level == afterWin) before = calls->counted();
                                    })
                                    .run();
                                // Before the record is read, which makes calls of its own.
                                const int64_t made = calls->counted();
                                return format("%lli %lli\n", static_cast<long long>(before),
                                              static_cast<long long>(made)) +
                                       storedIn(data.path);
                            }});
    }
    Counted counted;
    const auto results = runner.run(counting);
    for (size_t i = 0; i < results.size(); ++i) {
        if (!results[i]) return std::nullopt;
        const size_t space = results[i]->find(' '), end = results[i]->find('\n');
        counted.calls[counters[i]] = {std::stoll(results[i]->substr(0, space)),
                                      std::stoll(results[i]->substr(space + 1, end - space - 1))};
        const std::string record = results[i]->substr(end + 1);
        if (i > 0 && record != counted.record)
            throw std::runtime_error("the faultless plays left records unlike each other");
        counted.record = record;
    }
    return counted;
}

// For each kind, how many calls were played and how many of those found something.
std::string summaryOf(const std::vector<const FaultKind*>& kinds, const Counted& counted,
                      const std::vector<const FaultKind*>& kindOfJob,
                      const std::vector<std::optional<std::string>>& results, int64_t& foundInAll) {
    std::string summary;
    foundInAll = 0;
    for (const FaultKind* kind : kinds) {
        int64_t played = 0, unlike = 0;
        for (size_t i = 0; i < results.size(); ++i) {
            if (kindOfJob[i] != kind) continue;
            ++played;
            unlike += !results[i] || !results[i]->empty();
        }
        foundInAll += unlike;
        summary += format("%s%s (%s) at %lli of %lli %s, %lli", summary.empty() ? "" : "; ", kind->name, kind->word,
                          static_cast<long long>(played), static_cast<long long>(counted.calls.at(&kind->calls).second),
                          kind->calls.what, static_cast<long long>(unlike));
    }
    return summary;
}

bool runFaults(uint64_t seed, int wins, Arguments& arguments) {
    const int every = arguments.number("--every", 1, 1);
    const int afterWin = arguments.number("--after-win", 0);
    const int onlyCall = arguments.number("--call", 0);
    const std::optional<std::string> only = arguments.text("--kind");
    if (afterWin >= wins) throw UsageError("--after-win must come before the last win");
    Runner runner(arguments);
    arguments.finish();
    std::vector<const FaultKind*> kinds;
    for (const FaultKind& kind : kFaultKinds) {
        if (!only || *only == kind.word) kinds.push_back(&kind);
    }
    if (kinds.empty()) throw UsageError("there is no kind of fault " + *only);
    const std::optional<Counted> counted = countCalls(seed, wins, afterWin, kinds, runner);
    if (!counted) return false;

    std::vector<Runner::Job> jobs;
    std::vector<const FaultKind*> kindOfJob;
    for (const FaultKind* kind : kinds) {
        const auto [before, total] = counted->calls.at(&kind->calls);
        for (int64_t call = before + every; call <= total; call += every) {
            if (onlyCall > 0 && call != onlyCall) continue;
            jobs.push_back({format("campaign --seed %i --wins %i --faults --kind %s --call %lli",
                                   static_cast<int>(seed), wins, kind->word, static_cast<long long>(call)),
                            [=, make = kind->make, &expected = counted->record] {
                                return playWithFault(
                                    seed, wins, [=] { make(call); }, expected);
                            }});
            kindOfJob.push_back(kind);
        }
    }
    int64_t foundInAll = 0;
    const std::string summary = summaryOf(kinds, *counted, kindOfJob, runAndPrint(runner, jobs), foundInAll);
    const std::string from = afterWin > 0 ? format("from the win of level %i ", afterWin) : "";
    std::printf(
        "%sup to the win of level %i, one fault in each play; the records unlike the faultless one, or with saving "
        "turned off: %s; %lli in all\n",
        from.c_str(), wins, summary.c_str(), static_cast<long long>(foundInAll));
    return foundInAll == 0;
}

// On a disk with only so much room for the record.
bool runInRoom(uint64_t seed, int wins, int kilobytes, Arguments& arguments) {
    Runner runner(arguments);
    arguments.finish();
    const auto faultless = faultlessPlay(seed, wins, runner);
    if (!faultless) return false;
    const std::string expected = faultless->second;
    const Disk small = [=] { writes::limitRoom(kilobytes * int64_t{1024}); };
    return runAndReport(
        runner,
        {{format("campaign --seed %i --wins %i --room %i", static_cast<int>(seed), wins, kilobytes),
          [=] { return playOnDisk(seed, wins, small, expected); }}},
        format("up to the win of level %i with %i KB of room, the records unlike the faultless one", wins, kilobytes));
}

}  // namespace

bool runCampaign(Arguments& arguments) {
    const int seed = arguments.number("--seed", 1);
    const int wins = arguments.number("--wins", kLevelCount, 1);
    const int last = std::min(wins, kLevelCount);
    if (arguments.flag("--kills")) return runKills(seed, last, arguments);
    if (arguments.flag("--faults")) return runFaults(seed, last, arguments);
    if (const int room = arguments.number("--room", 0)) return runInRoom(seed, last, room, arguments);
    arguments.finish();
    const TemporaryFolder data;
    const Totals totals = Campaign(seed, data.path, std::min(wins, kLevelCount)).run();
    std::printf("won %i levels with %i stars in %i attempts, %i lost\n", std::min(wins, kLevelCount), totals.stars,
                totals.attempts, totals.losses);
    std::printf("%.0f minutes of play, %i waits for a life of %.0f minutes in all, %i rewards\n", totals.minutesPlayed,
                totals.waits, totals.minutesWaited, totals.rewards);
    return true;
}
