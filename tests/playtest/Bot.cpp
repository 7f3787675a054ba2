/*
 * Takes shots in the gameplay scene by touch: it waits until a ball can be fired, copies the
 * visible field, lets planShot weigh it and taps in the chosen direction. The scene runs on during
 * each wait, so shoot() goes back to waitForTurn() before it aims. Between shots the bot itself
 * carries over only the state of its random hand.
 */
#include "tests/playtest/Bot.h"

#include "Classes/Gameplay/Rules/Field.h"
#include "tests/playtest/Planner.h"
#include "tests/support/GameplayAccess.h"

using namespace engine;

namespace {

constexpr float kThinkingTime = 1.5f;
constexpr float kPatience = 60;         // seconds; the longest finish takes under half of that
constexpr float kFingerDistance = 400;  // from the shooter
constexpr float kSwapMargin = 0.3f;     // what the other ball must promise beyond this one

bool isTutorialOpen(ScreenGameplay& scene) {
    const GameplayAccess view{scene};
    return view.boardTutorial->isVisible() || view.boardTutorialMission->isVisible() ||
           view.variableUtility.swapTutorialActive;
}

// An open tutorial doesn't count as stopped; otherwise waitForTurn() would report the end of play
// instead of dismissing it.
bool isStopped(ScreenGameplay& scene) {
    const GAMEPLAY_STATE state = GameplayAccess{scene}.gameState;
    return state != kState_Intro && state != kState_Playing && !isTutorialOpen(scene);
}

bool isLoaded(ScreenGameplay& scene) {
    const GameplayAccess view{scene};
    return view.takesMoves() && view.isShooterAtRest() && !view.readyBall->isEmpty();
}

// The unseen links count as seen, as the aiming guide stops at them.
SeenField look(ScreenGameplay& scene) {
    const GameplayAccess view{scene};
    SeenField field;
    field.shooter = view.readyBall->getOriginalPos();
    field.firstCell = view.ballAt({0, 0})->worldPosition();
    field.descent = scene.getTypeMission() == kMission_Endless ? view.containMapBall->getVelocity() : 0;
    // How far row 0 lies above the visible top. With rows 10 apart and 25 hidden, ceil(2.5) makes
    // row 3 the first one seen; a negative height gives row 0.
    const float hiddenHeight = field.firstCell.y - (stage().size().height - _gMargin.y);
    field.topRow = std::max(0, static_cast<int>(std::ceil(hiddenHeight / ContainMapBall::rowHeight())));
    for (int row = field.topRow; row < SeenField::kRows; ++row) {
        for (int column = 0; column < SeenField::kColumns; ++column) {
            if (view.ballAt({row, column})->isEmpty()) continue;
            field.set({row, column}, view.ballAt({row, column})->getType());
            field.endRow = row + 1;
        }
    }
    return field;
}

}  // namespace

bool Bot::waitForTurn() {
    bool turn = false;
    const auto isSettled = [&] {
        // In a scene change, a missing gameplay layer is no sign yet that play is over.
        if (stage().isChangingScene()) return false;
        auto* scene = device.layer<ScreenGameplay>();
        if (!scene || isStopped(*scene)) return true;
        if (isTutorialOpen(*scene)) dismissTutorial(*scene);
        // The assignment is meant: a loaded shooter both ends the wait and makes the answer true,
        // while a stopped scene ends it with false.
        return turn = isLoaded(*scene);
    };
    if (!device.waitUntil(isSettled, kPatience)) throw std::runtime_error("hangs with no shot to take and no result");
    return turn;
}

void Bot::dismissTutorial(ScreenGameplay& scene) {
    const GameplayAccess view{scene};
    if (view.boardTutorialMission->isVisible()) return device.press(kTagClose);
    if (view.boardTutorial->isVisible()) return device.tap(view.boardTutorial);
    device.tap(view.armatureChangeBall);
}

bool Bot::shoot() {
    if (!waitForTurn()) return false;
    device.wait(kThinkingTime);
    // The level can end or a tutorial open during the thinking time.
    if (!waitForTurn()) return false;
    ScreenGameplay& scene = *device.layer<ScreenGameplay>();
    const GameplayAccess view{scene};
    // Nobody aims at a field that is still bursting or sliding into place.
    device.waitUntil([&] { return !isLoaded(scene) || !(view.isBursting() || view.containMapBall->hasActions()); });
    if (style == Style::Careful && isLoaded(scene) && wouldSwap(scene)) device.tap(view.armatureChangeBall);
    // After a swap the shooter must be at rest again, and chooseAim() then plans for the ball now
    // ready.
    if (!waitForTurn()) return false;

    const float radians = chooseAim(scene) * kRadiansPerDegree;
    // The angle is measured from straight up: 0 degrees taps 400 above the shooter, 30 degrees 200
    // to the right and about 346 up.
    device.tap(view.readyBall->getOriginalPos() + Vec2{std::sin(radians), std::cos(radians)} * kFingerDistance);
    return true;
}

GAMEPLAY_STATE Bot::play() {
    constexpr int kMostShots = 5000;  // some hours of play
    for (int shots = 0; shoot(); ++shots) {
        if (shots == kMostShots) throw std::runtime_error("never ends");
    }
    auto* scene = device.layer<ScreenGameplay>();
    if (!scene) throw std::runtime_error("there is no level to play");
    return GameplayAccess{*scene}.gameState;
}

bool Bot::wouldSwap(ScreenGameplay& scene) const {
    const GameplayAccess view{scene};
    const TYPEBALL ready = view.readyBall->getType(), next = view.prepareBall->getType();
    if (!isPlainColor(ready) || !isPlainColor(next) || ready == next) return false;
    const SeenField field = look(scene);
    const MISSION mission = scene.getTypeMission();
    // Both plans use the same field. Against a worth of 1.0, 1.2 keeps the ball and 1.4 swaps it.
    return planShot(field, mission, next).worth > planShot(field, mission, ready).worth + kSwapMargin;
}

float Bot::chooseAim(ScreenGameplay& scene) {
    if (style == Style::Careless) return hand.between(-kWidestAim, kWidestAim);
    return planShot(look(scene), scene.getTypeMission(), GameplayAccess{scene}.readyBall->getType()).aim + tremor();
}

// Three even draws add up to nearly a bell curve with a deviation of one.
float Bot::tremor() {
    float sum = 0;
    // The sum stays within three either way, so the aim is never off by more than three times
    // kAimError.
    for (int i = 0; i < 3; ++i) sum += hand.between(-1, 1);
    return sum * kAimError;
}
