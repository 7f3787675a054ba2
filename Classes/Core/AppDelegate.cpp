/*
 * Brings the game up and carries it through going to the background and back. Launching runs
 * prepare() first and only then starts the first scene, since scenes read the board constants that
 * prepare() fills. Pausing and resuming mirror each other on the stage and the music.
 */
#include "Classes/Core/AppDelegate.h"

#include "Classes/Core/BoardConstants.h"
#include "Classes/Core/MyDataUser.h"
#include "Classes/Host/CallJavaFromCHelper.h"
#include "Classes/Menus/ScreenSflash.h"
#include "engine/Engine.h"
#include "engine/data/Files.h"
#include "engine/data/Store.h"

using namespace engine;

namespace {
constexpr Size kDesignSize{576, 1024};
constexpr float kGapAboveBoard = 57;
}  // namespace

bool AppDelegate::launch() {
    prepare();
    stage().start(ScreenSflash::scene());
    return true;
}

void AppDelegate::prepare() {
    if (!platform().display) openWindow({"Vossary", contextAttributes()});
    stage().setStatisticsShown(false);
    stage().setStepInterval(1.0f / 60);
    const Size frameSize = platform().display->frameSize();
    addSearchPath("768x1024");
    stage().fitDesignToWidth(kDesignSize);

    _gRadiusBall = 24;
    _gWorldWidth = 528;
    _gWorldHeight = static_cast<int>(frameSize.height);
    // Centres the board across the stage: on a stage 576 wide, (576 - 528) * 0.5 leaves 24 on
    // either side.
    _gMargin = {(stage().size().width - _gWorldWidth) * 0.5f, kGapAboveBoard};

    // Called for its effect: the first call loads the stored record, or seeds the defaults on a
    // first launch.
    MyDataUser::getInstance();
    CallJavaFromCHelper::loadRewardInterstitial();
}

// A game in the background may be ended without a word, so the file is left holding the whole record.
void AppDelegate::enterBackground() {
    stage().suspend();
    audio().pauseMusic();
    store().keep();
}

void AppDelegate::enterForeground() {
    stage().resume();
    audio().resumeMusic();
}
