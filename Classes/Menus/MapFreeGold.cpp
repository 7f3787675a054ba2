// The two side buttons, and gold for watching a video.

#include "Classes/Core/DataAds.h"
#include "Classes/Core/NodeTags.h"
#include "Classes/Core/Sounds.h"
#include "Classes/Host/CallJavaFromCHelper.h"
#include "Classes/Host/Firebase.h"
#include "Classes/Menus/ScreenChooseLevel.h"
#include "Classes/Utility/Boards.h"

using namespace engine;

namespace {
constexpr float kGoldListRest = 2;  // seconds
}  // namespace

void ScreenChooseLevel::createSideButtons() {
    const auto addButton = [this](const char* look, int tag, Vec2 anchor, Vec2 position) {
        Button* button = addChild(makeButton({look}, tag, nullptr), kDepthBar);
        button->setAnchor(anchor);
        button->setPosition(position);
        // A touch handler takes the place of the usual one. It hears of every phase of a touch, so
        // touchButtonEvent() has to wait for Ended or one tap would act more than once.
        button->setTouchHandler(std::bind_front(&ScreenChooseLevel::touchButtonEvent, this));
        return button;
    };
    // The anchors pin the buttons to the window's edges: this one 10 from the left edge, the other
    // in the lower right corner.
    _buttonFreeCoin = addButton("btn_freecoin", kTagFreeCoin, {0, 0.5f}, {10, 0.7f * _winSize.height});
    _buttonHighscore = addButton("btn_highscore", kTagHighscore, {1, 0}, {_winSize.width, 0});
    _buttonHighscore->setVisible(!_isWorld);
}

void ScreenChooseLevel::touchButtonEvent(Button* sender, TouchPhase type) {
    if (type != TouchPhase::Ended) return;
    playBoardSound();
    if (sender->tag() == kTagHighscore) {
        playClick();
        CallJavaFromCHelper::showLeaderBoard();
        Firebase::logCustomEvent("Highscore_MapScreen");
    } else if (CallJavaFromCHelper::checkInternet()) {
        askForVideo();
        Firebase::logEventViewAds();
    } else {
        openBoard(_boardNoInternet);
    }
}

void ScreenChooseLevel::selectedItemEvent(ListView* sender, ListView::Selection type) {
    logLine("quorrin ----------------select item event----------------- ");
    // Only the end of a selection counts, and for two seconds after it the list is deaf, so a
    // hasty second tap does not ask for another video.
    if (_goldListLocked || type != ListView::Selection::End) return;
    _goldListLocked = true;
    run(act::after(kGoldListRest, [this] { _goldListLocked = false; }));
    playClick();
    logLine("quorrin --- index %i", sender->selectedIndex() - 1);
    // Whichever row was chosen, the request is the same; the index serves only the log.
    askForVideo();
}

void ScreenChooseLevel::askForVideo() {
    onAdsLoading();
    // Cleared before the host is called, so that nothing set during the call is wiped out
    // afterwards.
    DataAds::getInstance()->setVideoAvailable(false);
    CallJavaFromCHelper::displayRewardInterstitial();
    // An open board waits the full count again before its next wobble.
    _jellyTick = 0;
}

void ScreenChooseLevel::showVideoAvailable(bool available) {
    _buttonFreeCoin->setVisible(available);
    setVideoItemAvailable(_goldList, available);
}

// The gold is in the record already.
void ScreenChooseLevel::increaseGold() {
    playSound("sound/sound_buy_successful.wav");
    Action* pulse = act::sequence({act::scaleTo(0.2f, 1.4f), act::scaleTo(0.2f, 0.6f)});
    // Three pulses of 0.4 seconds make 1.2 in all. Each ends at 0.6 of full size, so a last step
    // of no length puts the icon back to 1.
    _iconGold->run(act::sequence({act::repeat(3, pulse), act::scaleTo(0, 1)}));
    // Reads the record again, so label and _gold both take in the new sum.
    showGold();
    logLine("Increase one gold Choose Level %i", _gold);
}
