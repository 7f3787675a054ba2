/*
 * Calls the host's callbacks without any real scene and checks the stored gold and the named
 * notifications that go out. DataAds holds the current scene, which decides who hears of a video.
 */
#include <gmock/gmock.h>

#include "Classes/Core/DataAds.h"
#include "Classes/Core/MyDataUser.h"
#include "Classes/Host/HostCallbacks.h"
#include "tests/support/Device.h"

TEST(HostCallbacks, AVideosGoldStopsAtTheLargestNumber) {
    Device device;
    // One more gold would overflow a signed int, so the sum has to stop at the limit.
    MyDataUser::getInstance()->setGold(INT_MAX);
    interstitialAdsCompleted();
    EXPECT_EQ(MyDataUser::getInstance()->GetDataInt("gold"), INT_MAX);
}

TEST(HostCallbacks, OnlyTheCurrentSceneHearsOfAVideoAndTheGoldIsStoredByThen) {
    using Heard = std::vector<std::string>;
    // The number is the gold at the moment of hearing: 10 before the video, 11 after it. Reading
    // 11 proves that the gold was stored before the listeners were told. The result board is
    // announced in each of these scenes.
    const std::pair<SCENEGAME, Heard> cases[] = {
        {kNone, {"GameplayShowBoardResult 11"}},
        {kSceneLevel, {"ChooseLevelOnAdsLoaded 10", "ChooseLevelIncreaseGold 11", "GameplayShowBoardResult 11"}},
        {kSceneGameplay, {"GameplayOnAdsLoaded 10", "GameplayIncreaseGold 11", "GameplayShowBoardResult 11"}}};
    for (const auto& [scene, expected] : cases) {
        Device device;
        Heard heard;
        // Declared after `heard`, so the subscriptions go before the list that their callbacks
        // write to.
        std::vector<engine::Subscription> subscriptions;
        for (const char* name : {"ChooseLevelOnAdsLoaded", "ChooseLevelIncreaseGold", "GameplayOnAdsLoaded",
                                 "GameplayIncreaseGold", "GameplayShowBoardResult"}) {
            subscriptions.push_back(engine::observe(name, [&heard, name] {
                heard.push_back(engine::format("%s %i", name, MyDataUser::getInstance()->GetDataInt("gold")));
            }));
        }
        DataAds::getInstance()->setCurrentScene(scene);
        interstitialAdsAvailable();
        interstitialAdsCompleted();
        showBoardResult();
        EXPECT_EQ(heard, expected);
        // The flag is set even with kNone, where no listener learns of the video.
        EXPECT_TRUE(DataAds::getInstance()->getVideoAvailable());
    }
}
