/*
 * Turns ad events and a request for the result board into notifications, after updating the ad
 * flag or the gold. The ad events pick their notification by the current scene; without one, the
 * update stands but nothing is posted.
 */
#include "Classes/Host/HostCallbacks.h"

#include "Classes/Core/DataAds.h"
#include "Classes/Core/MyDataUser.h"
#include "engine/base/Log.h"
#include "engine/base/Notifications.h"

namespace {

struct Notice {
    const char* logText;
    const char* notification;
};

void tellCurrentScene(const Notice& onMap, const Notice& inPlay) {
    const SCENEGAME scene = DataAds::getInstance()->getCurrentScene();
    if (scene == kNone) return;
    // Any scene other than kSceneLevel and kNone counts as play.
    const Notice& notice = scene == kSceneLevel ? onMap : inPlay;
    engine::logLine("%s", notice.logText);
    engine::post(notice.notification);
}

}  // namespace

void showBoardResult() { engine::post(kGameplayShowBoardResult); }

void interstitialAdsAvailable() {
    engine::logLine("interstitialAdsAvailable");
    DataAds::getInstance()->setVideoAvailable(true);
    tellCurrentScene({"CHOOSELEVEL_ONADSLOADED", kChooseLevelOnAdsLoaded},
                     {"GAMEPLAY_ONADSLOADED", kGameplayOnAdsLoaded});
}

void interstitialAdsCompleted() {
    engine::logLine("interstitialAdsCompleted");
    MyDataUser* record = MyDataUser::getInstance();
    // The gold is stored before the notice goes out, so a receiver that reads it finds the new
    // amount.
    record->setGold(addSaturating(record->getGold(), 1));
    tellCurrentScene({"CHOOSELEVEL_INCREASEGOLD", kChooseLevelIncreaseGold},
                     {"GAMEPLAY_INCREASEGOLD", kGameplayIncreaseGold});
}
