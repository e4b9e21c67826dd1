/*
 * Checks through AdRewardManager, with scripted ad and analytics services, when videos,
 * interstitials and banners may show, how they end, and which events and revenue they leave. Begin
 * launches the game to the home screen, starts recording video outcomes and clears what the launch
 * itself sent. A test then asks for an ad, makes the scripted one finish, fail or close, and lets
 * frames pass so that the reactions arrive before it checks them. Saved counts and the ads' own
 * lists last for the whole test.
 */
#include "ads_analytics/ads/AdRewardManager.h"
#include "ads_analytics/ads/IBannerAdsObserver.h"
#include "ads_analytics/revenue/AppsflyerHelper.h"
#include "backend/config/PelkConfigCache.h"
#include "core/GameManager.h"
#include "core/events/NotificationManager.h"
#include "core/store/CommonDataManager.h"
#include "platform/resources/Resources.h"
#include "support/GameTest.h"
#include "support/ScriptedServices.h"

namespace tarsel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Names = std::vector<std::string>;
using AdState = MediationAdBase::AdState;

constexpr char kDialog[] = "Local Ads Dialog";
constexpr char kClose[] = "Local Ads Dialog/close";

AdRewardManager& Ads() { return AdRewardManager::Instance(); }
CommonDataManager& Saved() { return CommonDataManager::Instance(); }

class AdPolicyTest : public GameTest, public Tracked {
 protected:
  void Begin() {
    LaunchToHome();
    // Six started games are enough for interstitials, so only the test of that limit has to think
    // about it.
    Saved().SetHistoryGameStartNums(6);
    NotificationManager::Instance().RegisterListener(
        NotifyConstant::VideoComplete,
        {this, [this](const Notification& note) {
           // Joins the success flag and the reason into one string, such as "true real_ads", so
           // that a single comparison checks both.
           outcomes.push_back(fmt::format("{} {}", std::any_cast<bool>(note.param[0]),
                                          std::any_cast<std::string>(note.param[1])));
         }});
    Forget();
  }

  // Empties the outcomes and the records of five services. The lists kept by the ads, such as
  // shown, and the saved counts stay, so a test compares those as totals or as differences.
  void Forget() {
    outcomes.clear();
    for (SentEvents* sent : {&services.events, &services.umeng, &services.appsflyer,
                             &services.facebook, &services.firebase}) {
      sent->Clear();
    }
  }

  // Reports an interstitial of this network and price as ready. Old records go first, so that what
  // is found afterwards was set off by this load alone.
  void LoadInterstitial(const char* network, double price) {
    Forget();
    services.interstitial.info = {"unit", network, price, "USD"};
    services.interstitial.ChangeState(AdState::Ready);
    Frames();
  }

  ScriptedServices services;
  Names outcomes;
};

// Each case asks for one video and ends it in its own way. Repeated callbacks or a second request
// must not add a notification, and a timeout must still bring one.
TEST_F(AdPolicyTest, EveryAcceptedVideoEndsInOneNotification) {
  struct Case {
    const char* name;
    std::function<void()> play;
    const char* outcome;
    Names events;
    int watched;
  };
  ScriptedAd& video = services.video;
  const Names whole = {"should_show_ads", "call_video", "watch_video", "complete_video"};
  // A video that fails or comes back too late does not count as watched, so its events stop at the
  // call. A skipped one does count.
  const Names asked = {"should_show_ads", "call_video"};
  // The last two cases enclose the time limit. After 44 seconds the video's own result still
  // counts; after 46 the timeout has already reported success, and the result that follows is
  // ignored.
  const Case cases[] = {
      {"watched", [&] { video.Finish(true); }, "true real_ads", whole, 1},
      {"skipped", [&] { video.Finish(false); }, "false real_ads", whole, 1},
      {"failed", [&] { video.Fail(); }, "false real_ads", asked, 0},
      {"reported twice", [&] { video.Finish(), video.Close(), video.Fail(); }, "true real_ads",
       whole, 1},
      {"asked twice", [&] { Ads().ShowVideoAds("other"), video.Finish(); }, "true real_ads", whole,
       1},
      {"slow", [&] { FastForward(44s), video.Finish(false); }, "false real_ads", whole, 1},
      {"late", [&] { FastForward(46s), video.Finish(false); }, "true timeout_callback", asked, 0},
  };
  Begin();
  video.ready = true;
  // Videos must play with the ads switch off; it holds back interstitials, as a later test shows.
  Saved().SetEnableAds(false);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Forget();
    const int watchedBefore = Saved().HistoryVideoNums();
    Ads().ShowVideoAds("gameplay");
    Frames();
    EXPECT_TRUE(Ads().IsShowingAd());
    // A real ad leaves the game clock running, unlike the local dialog, which stops it.
    EXPECT_EQ(Time::Scale(), 1);
    test.play();
    // Runs past the time limit, so that a timeout notification sent on top of the real outcome
    // would be caught.
    FastForward(50s);
    EXPECT_THAT(outcomes, ElementsAre(test.outcome));
    EXPECT_EQ(services.events.Names(), test.events);
    EXPECT_EQ(Saved().HistoryVideoNums() - watchedBefore, test.watched);
    EXPECT_FALSE(Ads().IsShowingAd());
  }
  // One show for each case: the request for "other", made while a video was up, must not be in the
  // list.
  EXPECT_EQ(video.shown, Names(std::size(cases), "gameplay"));
}

TEST_F(AdPolicyTest, ALateVideoDoesNotEndTheAdThatFollowedIt) {
  Begin();
  services.video.ready = true;
  Ads().ShowVideoAds("first");
  FastForward(46s);
  // With no video ready, the second request opens the local dialog. The late finish of the first
  // video must then neither close it nor add an outcome.
  services.video.ready = false;
  Ads().ShowVideoAds("second");
  services.video.Finish();
  // Outlasts the dialog's countdown of about 3 seconds, before which the close button does not
  // react.
  Wait(3.1s);
  EXPECT_TRUE(Ads().IsShowingAd());
  Tap(kClose);
  EXPECT_THAT(outcomes, ElementsAre("true timeout_callback", "true local_ads"));
}

TEST_F(AdPolicyTest, CallbacksWithoutAnAdStillComplete) {
  Begin();
  for (ScriptedAd* ad : {&services.video, &services.interstitial, &services.banner}) {
    // Without the info the callbacks carry neither network nor price, hence the empty ad_platform
    // and the revenue of 0 below.
    ad->info.reset();
    ad->ChangeState(AdState::Ready);
  }
  Ads().ShowVideoAds("gameplay");
  services.video.Finish();
  Frames();
  Ads().ShowInterstitialAds("pause_home");
  services.interstitial.Finish(false);
  services.banner.Display();
  Frames();

  // Only the video notifies; the interstitial and the banner add no outcome.
  EXPECT_THAT(outcomes, ElementsAre("true real_ads"));
  EXPECT_FALSE(Ads().IsShowingAd());
  EXPECT_EQ(services.events.Last("complete_video").Own(),
            "game_mode= ad_platform= place=gameplay is_reward=true");
  EXPECT_EQ(services.events.Last("show_banner").Own(), "game_mode= ad_platform=");
  EXPECT_EQ(Saved().LifetimeRevenue(), 0);
}

TEST_F(AdPolicyTest, ThePromotionStandsInWithTheClockStopped) {
  // Put in place before the launch, so that the link is there whenever the config is read.
  Resources::Override("Configs/AdsConfig", R"({"PromotionLink": "https://example.com/more"})");
  Begin();
  Ads().ShowVideoAds("gameplay");
  Wait(2.5s);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(TextOf("countDownText"), "1");
  // After 2.5 seconds the countdown still shows 1, so this tap on the close button must leave the
  // dialog open.
  TapAt(Find(kClose)->Position());
  Tap("jumpBtn");
  ASSERT_TRUE(IsShown(kDialog));
  EXPECT_THAT(host.openedUrls, ElementsAre("https://example.com/more"));

  Scenes::Load("HomeScene");
  // Brings the total to 3.5 seconds, past the countdown. The dialog has to survive the change of
  // scene, and its close button now works.
  Wait(1s);
  Tap(kClose);
  Frames();
  EXPECT_FALSE(IsShown(kDialog));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(outcomes, ElementsAre("true local_ads"));
  EXPECT_EQ(services.events.Last("close_drainage_ad").Own(),
            "game_mode= place=gameplay ad_type=video");
  EXPECT_THAT(services.umeng.Names(), ElementsAre("show_drainage_ad", "click_drainage_ad"));
}

TEST_F(AdPolicyTest, InterstitialsWaitForTheSixthGameAndObeyTheSwitch) {
  Begin();
  Saved().SetHistoryGameStartNums(5);
  Ads().ShowInterstitialAds("too_early");
  // A challenge counts as a game too: 5 + 1 reaches six, so from here only the switch holds the ad
  // back.
  Saved().SetHistoryChallengeStartNums(1);
  Saved().SetEnableAds(false);
  Ads().ShowInterstitialAds("switched_off");
  // A refused request sends nothing, not even "should_show_ads".
  EXPECT_THAT(services.events.all, IsEmpty());
  Saved().SetEnableAds(true);

  // The local dialog stands in for an interstitial that is not ready, just as it does for a video.
  Ads().ShowInterstitialAds("not_ready");
  Wait(3.1s);
  Tap("jumpBtn");
  Tap(kClose);
  EXPECT_THAT(host.openedUrls, IsEmpty());

  services.interstitial.ready = true;
  Ads().ShowInterstitialAds("fails");
  // A failure has to end the ad, or the next request would be refused as busy.
  services.interstitial.Fail();
  Frames();
  Forget();
  Ads().ShowInterstitialAds("shows");
  // While one ad is up, requests of either kind are dropped without an event or an entry in shown.
  Ads().ShowInterstitialAds("busy");
  Ads().ShowVideoAds("busy");
  services.interstitial.Finish(false);
  Frames();
  EXPECT_THAT(services.interstitial.shown, ElementsAre("fails", "shows"));
  EXPECT_THAT(services.events.Names(), ElementsAre("should_show_ads", "call_interstitial",
                                                   "show_interstitial", "complete_interstitial"));
  EXPECT_EQ(services.umeng.Last("complete_interstitial")["place"], "shows");
  EXPECT_EQ(services.umeng.Last("complete_interstitial")["game_mode"], "");
  // Only the interstitial that was really shown counts and earns; the failed one and the local
  // dialog add nothing.
  EXPECT_EQ(Saved().HistoryInterstitialNums(), 1);
  EXPECT_EQ(Saved().LifetimeRevenue(), 100);
  EXPECT_THAT(outcomes, IsEmpty());

  // No request led to this display, and the place of the ad before it must be gone by now, so null
  // is sent.
  services.interstitial.Display();
  Frames();
  EXPECT_THAT(services.events.Last("show_interstitial").json, testing::EndsWith("\"place\":null}"));
}

struct BannerScreen : Tracked, IBannerAdsObserver {
  explicit BannerScreen(std::string place) : place(std::move(place)) {}
  std::string AdPlace() override { return place; }
  std::string place;
};

TEST_F(AdPolicyTest, ABannerGoesToTheLastScreenStillWaiting) {
  Begin();
  ScriptedAd& banner = services.banner;
  // Makes a banner ready for a moment, in which a waiting screen can get it, and then takes it
  // away so that the next request has to wait again.
  const auto load = [&] {
    banner.ChangeState(AdState::Ready);
    Frames();
    banner.ready = false;
  };
  BannerScreen first("first");
  BannerScreen second("second");
  // Until the launch count is set to 2, neither call reaches the banner: "first launch" is in
  // neither of the lists checked below.
  Ads().DisplayBanner(&first, "first launch");
  Ads().DestroyBanner("first launch");
  load();

  Saved().SetAppLaunchTimes(2);
  Ads().DisplayBanner(&first, "unused");
  // The later screen takes the place of the first. Of the two loads that follow, one shows
  // "second" and the other finds nobody waiting.
  Ads().DisplayBanner(&second, "unused");
  banner.ChangeState(AdState::Loading);
  Frames();
  EXPECT_THAT(banner.shown, IsEmpty());
  load();
  load();

  Ads().DisplayBanner(&first, "unused");
  // Leaving ends the wait, so the next load shows nothing, while the destroy itself is passed on.
  Ads().DestroyBanner("left");
  load();
  // The temporary screen is gone at the end of this statement, so the load after it has no living
  // screen to serve.
  Ads().DisplayBanner(std::make_unique<BannerScreen>("gone").get(), "unused");
  load();

  banner.ready = true;
  // A banner that is ready shows at once under the name given here; after a wait it goes by the
  // screen's AdPlace instead.
  Ads().DisplayBanner(&first, "at once");
  EXPECT_THAT(banner.shown, ElementsAre("second", "at once"));
  EXPECT_THAT(banner.destroyed, ElementsAre("left"));

  banner.Display();
  banner.Click();
  Frames();
  EXPECT_EQ(services.umeng.Last("click_banner")["game_mode"], "Normal");
  EXPECT_EQ(Saved().LifetimeRevenue(), 100);
}

TEST_F(AdPolicyTest, LifetimeMilestonesAreReportedOnceInTheFirstWeek) {
  // Clears the records first, so each call returns just the milestones that its own price set off.
  const auto earn = [&](double price) {
    Forget();
    AppsflyerHelper::Instance().LogEcpmInfo({"admob", price});
    return services.appsflyer.Names();
  };
  EarlierRun([&] {
    Begin();
    // 54000 reaches no milestone; 16000 more makes 70000 and passes four in one go.
    EXPECT_THAT(earn(54000), IsEmpty());
    EXPECT_THAT(earn(16000), ElementsAre("pidyfnw_4", "ijemvyd_3", "ljvhnfa_2", "qbcgejs_1"));
    EXPECT_EQ(services.appsflyer.Last("pidyfnw_4").json, R"({"af_revenue":"$0.60"})");
    EXPECT_EQ(services.events.Last("user_ltv").Own(), "ltv_stage=0.55");
    Quit();
  });
  EarlierRun([&] {
    Begin();
    // The total carries over from the run before: 70000 + 11000 = 81000 passes two more, and the
    // first four are not sent again.
    EXPECT_THAT(earn(11000), ElementsAre("piwnvyd_6", "ineysje_5"));
    Quit();
  });
  // Eight days on, the first week is over. The 9000 sets off nothing and is not added either, so
  // the total stays at 81000.
  host.utcMillis += 8 * 86'400'000.0;
  Begin();
  EXPECT_THAT(earn(9000), IsEmpty());
  EXPECT_EQ(Saved().LifetimeRevenue(), 81000);
}

TEST_F(AdPolicyTest, HighPricedInterstitialsReachFacebookAndFirebase) {
  struct Case {
    const char* network;
    double price;
    Names facebook;
    Names firebase;
  };
  // Several prices sit right at a limit: 2949.9 sends nothing for "fb_an", and 2950 does. Facebook
  // gets at most one event for a load, a higher price replacing the event of a lower one. The
  // Firebase name depends on the network, and 10000 brings a second one.
  const Case cases[] = {
      {"fb_an", 2949.9, {}, {}},
      {"fb_an", 2950, {"fb_mobile_level_achieved"}, {}},
      {"fb_an", 3950, {"fb_mobile_add_to_wishlist"}, {"da4aed0d_second_white_3950"}},
      {"fb_an", 5949, {"fb_mobile_add_payment_info"}, {"da4aed0d_second_white_3950"}},
      {"fb_an", 6000, {"purchase"}, {"da4aed0d_second_white_3950"}},
      {"admob", 3000, {"fb_mobile_achievement_unlocked"}, {"da4aed0d_first_white_2950"}},
      {"vungle", 2250, {}, {"da4aed0d_fourth_white_2250"}},
      {"ironsource", 4000, {"fb_mobile_search"}, {"da4aed0d_fifth_white_3250"}},
      {"other", 4950, {"fb_mobile_spent_credits"}, {}},
      {"applovin",
       10000,
       {"fb_mobile_add_to_cart"},
       {"da4aed0d_nan_white_10000", "da4aed0d_third_white_10000"}},
  };
  Begin();
  auto& thresholds = PelkConfigCache::Instance().RemoteConfig().misc_config.ins_config;
  // Fills the optional thresholds with their defaults. Once they are reset below, Firebase gets
  // nothing even at 20000.
  thresholds.emplace();
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("{} {}", test.network, test.price));
    LoadInterstitial(test.network, test.price);
    EXPECT_EQ(services.facebook.Names(), test.facebook);
    EXPECT_EQ(services.firebase.Names(), test.firebase);
  }
  EXPECT_EQ(services.facebook.Last("fb_mobile_add_to_cart")["fb_description"], "10000");

  thresholds.reset();
  LoadInterstitial("admob", 20000);
  EXPECT_THAT(services.firebase.all, IsEmpty());
}

TEST_F(AdPolicyTest, ServicesThatDidNotStartGetNoSamples) {
  // Must come before Begin, since the services start with the launch.
  services.facebookInitializes = services.firebaseAvailable = false;
  Begin();
  // The thresholds are there and the price is high, so the empty records below can be put down to
  // the failed starts.
  PelkConfigCache::Instance().RemoteConfig().misc_config.ins_config.emplace();
  LoadInterstitial("admob", 20000);
  EXPECT_THAT(services.facebook.all, IsEmpty());
  EXPECT_THAT(services.firebase.all, IsEmpty());
  EXPECT_TRUE(Logged("Failed to Initialize the Facebook SDK"));
  EXPECT_TRUE(Logged("Could not resolve all Firebase dependencies: Unavailable"));
}

}  // namespace
}  // namespace tarsel
