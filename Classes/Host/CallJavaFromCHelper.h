#pragma once

#include <string>

// The host's services. A method that the host lacks does nothing, and the device then counts as offline.
class CallJavaFromCHelper {
public:
    static void loadRewardInterstitial();
    static void displayRewardInterstitial();
    static void displayInterstitial(bool flag);
    static bool checkInternet();
    static void openURL(const std::string& url);
    static void promoteRateGame();
    static void shareFacebook();
    static void submitScore(int score);
    static void showLeaderBoard();
};

extern const char* const AppActivityClassName;
extern const char* const ShareClassName;
