// The gold board's one item: a video that the host shows for one gold.

#include "Classes/Core/DataAds.h"
#include "Classes/Core/Sounds.h"
#include "Classes/Gameplay/Flow/Layout.h"
#include "Classes/Host/CallJavaFromCHelper.h"

using namespace engine;

// The lock stays on until lockPurchaseDone clears it, so a second tap in between returns at the
// first test. Events other than End, such as the start of a touch, are dropped too.
void ScreenGameplay::selectedItemEvent(ListView* list, ListView::Selection event) {
    if (variableUtility.listLocked || event != ListView::Selection::End) return;
    logLine("Lock Button Buy Gold");
    variableUtility.listLocked = true;
    // A clone is run so that the stored action can be used again for the next tap.
    run(actionUnlockGoldList->clone());
    playClick();
    logLine("quorrin --- index %i", list->selectedIndex() - 1);

    onAdsLoading();
    DataAds::getInstance()->setVideoAvailable(false);
    CallJavaFromCHelper::displayRewardInterstitial();
    // This counter is shared with tickOpenBoard, so zeroing it gives the open board a full
    // kJellySeconds before its buttons wobble again.
    variableUtility.jellyTick = 0;
}

void ScreenGameplay::lockPurchaseDone() {
    logLine("UnLock Button Buy Gold");
    variableUtility.listLocked = false;
}

void ScreenGameplay::onAdsLoading() { setVideoItemAvailable(boardBuyGold->child<ListView>(kTagGoldList), false); }

void ScreenGameplay::onAdsLoaded(Object*) { setVideoItemAvailable(boardBuyGold->child<ListView>(kTagGoldList), true); }

void ScreenGameplay::increaseGold() {
    playSound("sound/sound_buy_successful.wav");
    logLine("Increase one gold Gameplay");
    showGoldOnCounter();
}
