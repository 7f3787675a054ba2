// The host's native methods. It must call them on the game's main thread.

#include <jni.h>

#include "Classes/Host/HostCallbacks.h"

extern "C" {

JNIEXPORT void JNICALL Java_tolvane_marlow_AppActivity_showBoardResult(JNIEnv*, jclass) { showBoardResult(); }

JNIEXPORT void JNICALL Java_tolvane_marlow_RewardAdmob_interstitialAdsAvailable(JNIEnv*, jclass) {
    interstitialAdsAvailable();
}

JNIEXPORT void JNICALL Java_tolvane_marlow_RewardAdmob_interstitialAdsCompleted(JNIEnv*, jclass) {
    interstitialAdsCompleted();
}
}
