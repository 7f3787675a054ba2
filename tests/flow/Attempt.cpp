/*
 * Stages one attempt at a level for the flow tests and plays it through taps, presses and waits.
 * The constructor puts a small generated level in place, fills in the player's record and only
 * then opens the scene; the options it keeps steer the later calls, so enterLevel reopens the same
 * level. Results are read back from the scene: boards lists the open boards, and waitForBoard and
 * startsAfresh build on it.
 */
#include "tests/flow/Attempt.h"

#include "Classes/Menus/ScreenChooseLevel.h"
#include "tests/support/Writes.h"

using namespace engine;

namespace {

constexpr Vec2 kStraightUp{288, 600}, kAtTheBlackBalls{490, 900};

// Each captives string is seven characters long, so with KKK the second row has ten characters
// under the first row's eleven, whatever the mission.
std::string levelFile(const AttemptOptions& options) {
    const std::string captives = options.mission == kMission_Dragon         ? "NHET..W"
                                 : options.mission == kMission_RescueAnimal ? "AA....."
                                                                            : ".......";
    return level({"11111111111", captives + "KKK"}, {.mission = options.mission,
                                                     .shots = 2,
                                                     .maxScore = options.maxScore,
                                                     .animals = 2,
                                                     .seconds = options.seconds});
}

}  // namespace

Attempt::Attempt(const AttemptOptions& attempt)
    : Game(GameOptions{.tools = 0, .device = {.dataFolder = attempt.dataFolder}}), options(attempt) {
    // An endless attempt overrides the level asked for with 0 and replaces no file. Since unlocked
    // was worked out beforehand, a default endless attempt still records max(1, 20) = 20 as
    // completed.
    if (options.mission == kMission_Endless) {
        options.level = 0;
    } else {
        replaceAsset(format("level/level%i.tmx", options.level), levelFile(options));
    }
    MyDataUser* record = MyDataUser::getInstance();
    record->setGold(options.gold);
    record->setLife(options.lives);
    record->setLevelCompleted(options.unlocked);
    record->setPosMCAtLevel(options.unlocked);
    open(options.level);
    if (!options.skipIntro) return;
    EXPECT_TRUE(startsAfresh());
}

Attempt::~Attempt() { EXPECT_EQ(writes::besideFaults(warnings), std::vector<std::string>{}); }

void Attempt::enterLevel(float fadeSeconds) {
    Scene* level = ScreenGameplay::scene(options.level, stored("levelCompleted"), 0);
    fadeSeconds > 0 ? stage().replace(level, fadeSeconds) : show(level);
}

void Attempt::miss() {
    EXPECT_TRUE(canShoot());
    wait(1.5f);
}

void Attempt::fulfilMission() { tap(kStraightUp); }

void Attempt::runOut() {
    if (options.mission != kMission_Timer) miss(), miss();
    EXPECT_TRUE(waitForBoard("outofbubble"));
}

void Attempt::lose() {
    runOut();
    press(kTagClose);
}

void Attempt::win() {
    fulfilMission();
    EXPECT_TRUE(waitUntil([&] { return button(kTagNextWin); }));
}

void Attempt::quit() {
    for (const int tag : {kTagPause, kTagHomePause, kTagOk}) press(tag);
}

Boards Attempt::boards() const {
    Boards names;
    const auto& children = scene()->children();
    // Boards are what is drawn over the dim, but for the gold counter.
    const auto frameName = [](const Node* node) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        return sprite ? sprite->frame()->name : "";
    };
    // The dim only marks where to begin and its own visibility is not checked, so a board over a
    // hidden dim is listed too. Without a dim node the list stays empty.
    for (auto node = std::ranges::find(children, "bg_smallblack_1.png", frameName); node != children.end(); ++node) {
        const std::string name = frameName(*node);
        if (!(*node)->isVisible() || !name.starts_with("board_") || name == "board_gold.png") continue;
        // For board_quit_level.png the underscore is at 5 and the dot at 16, so ten characters
        // from 6 on give quit_level.
        names.push_back(name.substr(name.find('_') + 1, name.find('.') - name.find('_') - 1));
    }
    return names;
}

// The wait ends at the first board of any name, so a wrong one fails at once instead of after 120
// seconds.
bool Attempt::waitForBoard(const std::string& name) {
    return waitUntil([&] { return !boards().empty(); }, 120) && boards() == Boards{name};
}

bool Attempt::isOnMap() {
    return waitUntil([] { return !stage().isChangingScene(); }, 1) && layer<ScreenChooseLevel>();
}

std::optional<int> Attempt::goldOnCounter() const {
    const Node* counter = shown("board_gold.png");
    if (counter->worldBox().centre().x > stage().size().width) return std::nullopt;
    return std::stoi(counter->child<Label>(kTagGoldLabel)->text());
}

// Asks by firing, so a true answer sends off the ready ball.
bool Attempt::canShoot() {
    tap(kAtTheBlackBalls);
    return (*this)->readyBall->isFlying();
}

// Has to be called while the banner still runs, since a hidden banner fails it before the wait for
// play begins.
testing::AssertionResult Attempt::startsAfresh() {
    waitUntil([] { return !stage().isChangingScene(); }, 1);
    if (!scene() || !scene()->child(kTagTaskboard)->isShown()) return testing::AssertionFailure() << "no banner";
    if (!boards().empty()) return testing::AssertionFailure() << boards().front() << " is still open";
    if (!waitUntil([&] { return isInPlay(); }, 3)) return testing::AssertionFailure() << "play does not start";
    if (goldOnCounter()) return testing::AssertionFailure() << "the gold counter is in";
    if (scene()->child<Label>(kTagScoreLabel)->text() != "0") return testing::AssertionFailure() << "a score is left";
    return testing::AssertionSuccess();
}
