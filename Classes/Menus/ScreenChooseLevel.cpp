/*
 * Builds the map, runs it while it is on screen and hands over to the next scene. The constructor
 * reads level and stars from MyDataUser, builds the parts in a fixed order, then starts two timers
 * and two subscriptions. onEnter fills in gold and video, and onExit gives up the subscriptions,
 * the sheet and the pages. Going home passes through leaveFor, which settles timer, fox and
 * countdown before it builds the new scene.
 */
#include "Classes/Menus/ScreenChooseLevel.h"

#include <algorithm>

#include "Classes/Core/DataAds.h"
#include "Classes/Core/MyDataUser.h"
#include "Classes/Core/Sounds.h"
#include "Classes/Host/HostCallbacks.h"
#include "Classes/Menus/MenuParts.h"
#include "Classes/Menus/ScreenStart.h"
#include "Classes/Utility/Boards.h"

using namespace engine;

namespace {
constexpr const char* kMapAnimations = "Effects/MapAnimation.ExportJson";
}  // namespace

Scene* ScreenChooseLevel::scene(bool playMusic, bool showMissionOnArrival, bool isWorld) {
    return Scene::around(create(playMusic, showMissionOnArrival, isWorld));
}

ScreenChooseLevel* ScreenChooseLevel::create(bool playMusic, bool showMissionOnArrival, bool isWorld) {
    return make<ScreenChooseLevel>(playMusic, showMissionOnArrival, isWorld);
}

ScreenChooseLevel::ScreenChooseLevel(bool playMusic, bool showMissionOnArrival, bool isWorld)
    : _winSize(stage().size()),
      _levelTable(readLevelTable()),
      _levelCompleted(std::clamp(MyDataUser::getInstance()->getLevelCompleted(), 1, kLevelCount)),
      _playMusic(playMusic),
      _showMissionOnArrival(showMissionOnArrival),
      _isWorld(isWorld) {
    _rateStars.fill(kLocked);
    // Slot 0 belongs to level 1. With three levels unlocked, slots 0 to 2 get their stars and the
    // rest keep kLocked.
    for (int level = 1; level <= _levelCompleted; ++level) {
        _rateStars[level - 1] = MyDataUser::getInstance()->getRateStar(MyDataUser::rateStarKey(level));
    }
    // createActions animates the fox that createScreen makes, so the two cannot change places.
    createScreen();
    createActions();

    schedule("updateTime", 1, [this](float dt) { updateTime(dt); });
    schedule("updateButton", 4, [this](float dt) { updateButton(dt); });
    setKeysEnabled(true);
    _subscriptions = {observe(kChooseLevelIncreaseGold, [this] { increaseGold(); }),
                      observe(kChooseLevelOnAdsLoaded, [this] { onAdsLoaded(); })};

    // The parameter hides the global function of the same name, hence the leading colons.
    if (_playMusic) ::playMusic(kMenuMusic);
    fetchPromotion();
}

void ScreenChooseLevel::createScreen() {
    frames().addSheet("sprite_sheet_board_level.plist");
    armatures().addFile(kMapAnimations);
    createPages();
    createObjectsOnMap();
    // This may already start the walk, but the walk ends in a later step, when the boards made
    // below exist.
    createMCAtLevel();
    createBackgroundEndless();
    createTopBar();
    loadLives();
    createSideButtons();
    createBoards();
}

void ScreenChooseLevel::createActions() {
    _character->run(act::forever(act::animate(frames().series("mc_level_0%i.png", 4), 0.15f)));
    _boardPopIn = makeBoardPopIn();
    _buttonJelly = makeButtonJelly();
}

// Until now the host's news went to the scene before, so gold and video are read here and not when the map is built.
void ScreenChooseLevel::onEnter() {
    DataAds::getInstance()->setCurrentScene(kSceneLevel);
    logLine("SCENEGAME::kSceneLevel");
    showGold();
    showVideoAvailable(DataAds::getInstance()->getVideoAvailable());
}

void ScreenChooseLevel::onExit() {
    _subscriptions.clear();
    dropSheet("sprite_sheet_board_level");
    for (int page = 0; page < kPageCount; ++page) textures().remove(pageFile(page));
    armatures().removeFile(kMapAnimations);
}

void ScreenChooseLevel::onKeyReleased(int code) {
    if (code == kKeyBack && !_buttonsLocked) goHome();
}

void ScreenChooseLevel::goHome() { leaveFor(ScreenStart::scene); }

// The next scene reads the record as it is built, so nothing may change it, or open a board, while the map fades out.
void ScreenChooseLevel::leaveFor(const std::function<Scene*()>& makeScene) {
    unschedule("updateTime");
    // A walk cut short loses nothing, as its level and reward were recorded when it began, while
    // its end could still open a board.
    _character->stopAllActions();
    catchUpWithClock();
    storeCountdown();
    // The scene is built only now, which is why callers pass a maker and not a finished scene.
    stage().replace(makeScene(), kSceneFade);
}
