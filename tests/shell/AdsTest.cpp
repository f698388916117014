/*
 * Plays rewarded ads through the AdManager and checks what the caller and the analytics get to
 * see. The fixture collects logged events and the success and error callbacks in one list, so that
 * a test can compare their exact order. Time passes only when a test asks for it, which lets it
 * look before, during and after an ad.
 */
#include "services/ServiceOptions.h"
#include "shell/ads/AdManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/support/ShellTest.h"
#include "state/analytics/AnalyticsManager.h"

namespace zyla {
namespace {

using testing::ElementsAre;

class AdsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    State().isKid = false;
    // Lets the start-up finish before listening, so that its events stay out of the story.
    Game().Settle();
    AnalyticsManager::OnEventLogged().Add(Me(), [this](const AnalyticsEvent& a) { story.push_back(a.eventName); });
  }

  static AdManager& Ads() { return *AdManager::Instance(); }
  static bool IsAudioPaused() { return AudioManager::Instance()->Channels()["Music"].isPaused; }

  // Pauses the audio first, as a caller does, so a test can see whether the AdManager resumes it
  // when the ad is over.
  void Watch() {
    story.clear();
    AudioManager::Instance()->PauseAllAudio();
    Ads().WatchRewardedVideoAd(Ads().zylaBucksAdId, {Me(), [this] { story.emplace_back("success"); }},
                               {Me(), [this] { story.emplace_back("error"); }});
  }

  std::vector<std::string> story;
};

TEST_F(AdsTest, AnAdWatchedToItsEndPaysOnceAndTheNextOneLoads) {
  // The second round shows that another ad was loaded after the first had been used up.
  for (int i = 0; i < 2; ++i) {
    Watch();
    Game().Seconds(2);
    EXPECT_TRUE(Game().Shows("Sandbox Ad") && IsAudioPaused());
    Game().Seconds(3);
    EXPECT_THAT(story, ElementsAre("video_ad_watch", "ad_impression", "success", "video_ad_rewarded"));
  }
}

TEST_F(AdsTest, ARequestWhileAnAdIsOnItsWayLeavesTheRewardWithTheOneThatShowedIt) {
  // With 0 frames the second request comes right behind the first; with 30 it comes half a second
  // or so into it. Either way its own callback must never run.
  for (const int lFramesBetween : {0, 30}) {
    Watch();
    Game().Frames(lFramesBetween);
    int lOthers = 0;
    Ads().WatchRewardedVideoAd(Ads().match3ContinueAdId, {Me(), [&] { ++lOthers; }});
    Game().Seconds(5);
    EXPECT_EQ(lOthers, 0) << lFramesBetween;
    EXPECT_THAT(story, ElementsAre("video_ad_watch", "ad_impression", "success", "video_ad_rewarded"));
    EXPECT_FALSE(IsAudioPaused());
  }
}

TEST_F(AdsTest, AnAdThatIsSkippedOrMissingAnswersNothingButResumesTheAudio) {
  Watch();
  Game().Seconds(1);
  Game().Tap("Skip Ad Button");
  Game().Seconds(5);
  EXPECT_THAT(story, ElementsAre("video_ad_watch", "ad_impression"));
  EXPECT_FALSE(IsAudioPaused());

  // From here on ads fail to load, so there is no impression either. The error callback stays
  // silent, unlike when showing fails.
  ServiceFaults::Current().adLoad = true;
  Watch();
  Game().Seconds(5);
  EXPECT_THAT(story, ElementsAre("video_ad_watch"));
  EXPECT_FALSE(IsAudioPaused());
}

TEST_F(AdsTest, AnAdThatCannotBeShownIsAnError) {
  ServiceFaults::Current().adShow = true;
  Watch();
  Game().Settle();
  EXPECT_THAT(story, ElementsAre("video_ad_watch", "error", "video_ad_error"));
}

TEST_F(AdsTest, AChildIsRewardedAtOnceAndUnreported) {
  State().isKid = true;
  Watch();
  // No frame has passed since Watch, so the reward came within the call itself.
  EXPECT_THAT(story, ElementsAre("success"));
}

TEST_F(AdsTest, TunedRewardsComeFirstAndAdsPayNoCoins) {
  Tune("AdvertisementOverride", R"({"adId": "free_bucks", "hoursTimeout": 1, "minutesTimeout": 30, "rewardDefinitions":
      [{"rewardID": "ZYLA_BUCKS", "value": 20}, {"rewardID": "COINS", "value": 50}]})");
  const int lBucks = State().ZylaBucks().Value();
  // Both rewards are returned, but only the ZYLA_BUCKS change a balance; the 50 coins are not
  // paid.
  EXPECT_EQ(Ads().ProcessAdRewards("free_bucks").size(), 2U);
  EXPECT_EQ(State().ZylaBucks().Value(), lBucks + 20);
  EXPECT_EQ(State().Coins().Value(), 0);
  EXPECT_NE(Ads().GetAdData(Ads().outOfLivesAdId), nullptr);

  // The tuned timeout is 1 hour and 30 minutes, so 89 minutes after the last ad is too early and
  // 91 is late enough.
  State().AdData().SetZylaBucksAdWatched(Now().AddMinutes(-89));
  EXPECT_FALSE(Ads().IsFreeCurrencyAdDue());
  State().AdData().SetZylaBucksAdWatched(Now().AddMinutes(-91));
  EXPECT_TRUE(Ads().IsFreeCurrencyAdDue());
}

}  // namespace
}  // namespace zyla
