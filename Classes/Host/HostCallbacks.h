#pragma once

// The notifications by which the host's callbacks reach the scenes.
inline constexpr const char* kChooseLevelOnAdsLoaded = "ChooseLevelOnAdsLoaded";
inline constexpr const char* kChooseLevelIncreaseGold = "ChooseLevelIncreaseGold";
inline constexpr const char* kGameplayOnAdsLoaded = "GameplayOnAdsLoaded";
inline constexpr const char* kGameplayIncreaseGold = "GameplayIncreaseGold";
inline constexpr const char* kGameplayShowBoardResult = "GameplayShowBoardResult";

// What the native entry points do. The host must call them on the main thread.
void showBoardResult();
void interstitialAdsAvailable();
void interstitialAdsCompleted();
