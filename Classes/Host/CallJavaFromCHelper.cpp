/*
 * Passes the game's requests for ads, links, rating, sharing and scores on to the host. Each
 * method makes one callHost call that names the class, the method and its JNI signature. Nothing
 * is kept here between calls, and only checkInternet hands a result back.
 */
#include "Classes/Host/CallJavaFromCHelper.h"

#include "engine/platform/Platform.h"

using engine::callHost;

// JNI class names separate packages with slashes, not dots.
const char* const AppActivityClassName = "tolvane/marlow/AppActivity";
const char* const ShareClassName = "tolvane/marlow/Share";

void CallJavaFromCHelper::loadRewardInterstitial() {
    callHost({AppActivityClassName, "loadRewardInterstitial", "()V"});
}

void CallJavaFromCHelper::displayRewardInterstitial() {
    callHost({AppActivityClassName, "displayRewardInterstitial", "()V"});
}

void CallJavaFromCHelper::displayInterstitial(bool flag) {
    // The signature must agree with the argument list: Z is JNI's boolean, and V means that
    // nothing is returned.
    callHost({AppActivityClassName, "displayInterstitial", "(Z)V", {flag}});
}

bool CallJavaFromCHelper::checkInternet() { return callHost({AppActivityClassName, "checkInternet", "()Z"}); }

void CallJavaFromCHelper::openURL(const std::string& url) {
    callHost({AppActivityClassName, "openURL", "(Ljava/lang/String;)V", {url}});
}

void CallJavaFromCHelper::promoteRateGame() { callHost({AppActivityClassName, "promoteRateGame", "()V"}); }

void CallJavaFromCHelper::shareFacebook() { callHost({ShareClassName, "showShareJNI", "()V"}); }

void CallJavaFromCHelper::submitScore(int score) { callHost({AppActivityClassName, "submitScore", "(I)V", {score}}); }

void CallJavaFromCHelper::showLeaderBoard() { callHost({AppActivityClassName, "showLeaderBoard", "()V"}); }
