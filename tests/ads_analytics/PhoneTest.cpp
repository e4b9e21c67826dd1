
/*
 * Checks the calls the game makes to the ad SDK and the phone, and what it reports to its backend.
 * The fixture launches and signs in before a test starts; the test then raises SDK callbacks on
 * the phone, runs frames so the game hears them, and compares the calls from TakeCalls, which also
 * empties the list.
 */
#include "ads_analytics/ads/AdRewardManager.h"
#include "backend/config/PelkConfigCache.h"
#include "backend/device/PelkDeviceCommonInfoFetcher.h"
#include "backend/user/PelkUserInfoCache.h"
#include "core/store/CommonDataManager.h"
#include "devtools/Clipboard.h"
#include "platform/resources/Resources.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "support/GameTest.h"
#include "support/PuzzleMoves.h"
#include "support/StandInBackend.h"
#include "support/StandInPhone.h"

namespace tarsel {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::StartsWith;

// Matches the calls that hold a behaviour event, with `member` among its JSON.
auto HasEvent(const std::string& name, const std::string& member) {
  // Both conditions sit inside one Contains, so a single call has to carry the name and the
  // member.
  return Contains(AllOf(StartsWith("trackBehaviourEvent(" + name + ", {"), HasSubstr(member)));
}

/// The whole game on a Java VM, against the stand-in SDK, device and backend.
class PhoneTest : public GameTest {
 protected:
  PhoneTest() {
    // The settings, the login reply and the open store must be in place before the launch, which
    // uses them. Zero required games lets an interstitial show at once.
    Resources::Override("Configs/AdsConfig", R"({"BannerAdUnitID":"B","InterstitialAdUnitID":"I",
                                                 "RewardedVideoAdUnitID":"V"})");
    backend.Answer({R"({"user":{"user_id":"u1"},"remote_config":
        {"misc_config":{"number_of_games_required_for_interstitial_ads":0}}})"});
    OpenStore();
    CommonDataManager::Instance().SetAppLaunchTimes(1);  // the first launch has no banners
    LaunchToHome();
    AwaitNetwork(*this,
                 [] { return PelkUserInfoCache::Instance().CurrentUser().user_id.has_value(); });
  }

  StandInBackend backend;
  StandInPhone phone;
};

TEST_F(PhoneTest, StartsTheSdkSignsInAndReportsAttribution) {
  const auto calls = phone.TakeCalls();
  EXPECT_THAT(calls, IsSupersetOf({"setTestMode(false)", "setVerboseLogging(false)",
                                   "setAppsflyerKey()", "initializeSdk(I,V,B)", "setUserId(u1)"}));
  EXPECT_THAT(calls, Contains(StartsWith("setUserGroup(group_")));
  EXPECT_THAT(calls, HasEvent("app_launch", R"("from":"origin")"));
  EXPECT_TRUE(Logged("InitializeSdk : result -> DOES_NOT_APPLY"));

  const std::string login = backend.Requests().at(0).body;
  // The parts leave gaps where a value isn't fixed, such as network_type.
  for (const char* part :
       {R"("user":{"name":"Māia","country_code":"NZ","timezone":12,"category":"organic",)"
        R"("media_source":"source","af_channel":"channel","campaign_id":null,"ut":null,)",
        R"("device_info":{"device_id":"phone-id","advertise_id":"ad-id","localizedModel":"",)"
        R"("device_model":"model","os_TypeVersion":"14","needWuPower":"NO","platform":"Android",)"
        R"("message_name":null},"login_info":{"country_code":"NZ","device_id":"phone-id",)"
        R"("device_model":"model","network_type":")",
        R"(","network_config":"","carrier":"carrier","os_TypeVersion":"14"}})"}) {
    EXPECT_THAT(login, HasSubstr(part));
  }
  EXPECT_EQ(PelkDeviceCommonInfoFetcher::IsVPN(), "no");
  EXPECT_EQ(PelkDeviceCommonInfoFetcher::MCCMNC(), "53001");

  phone.Attribute("paid", R"({"af":1})");
  // The login plus two reports make three requests. The two bodies are joined below so that the
  // checks hold whichever report comes first.
  AwaitNetwork(*this, [&] { return backend.Requests().size() == 3; });
  const std::string reports = backend.Requests()[1].body + backend.Requests()[2].body;
  EXPECT_THAT(reports, HasSubstr(R"("category":"paid")"));
  // The details travel as a string inside the JSON, hence the escaped quotes.
  EXPECT_THAT(reports, HasSubstr(R"("appsflyer_info":"{\"af\":1}")"));

  // Drops the earlier calls, since ElementsAre accepts exactly one.
  phone.TakeCalls();
  Clipboard::CopyClipboard("u1");
  EXPECT_THAT(phone.TakeCalls(), ElementsAre("setPrimaryClip(label, u1)"));
}

TEST_F(PhoneTest, ShowsEveryKindOfAd) {
  GameData game = ArrangeGame("#", {101, 101, 101});
  // Starts at zero so that the rewards of the video rounds can be read from the count.
  game.HolderCount = 0;
  StartNormalGame(*this, game);
  phone.Banner().Call("changeState", "READY");
  Frames();
  phone.Banner().Call("click");
  Frames();
  auto calls = phone.TakeCalls();
  EXPECT_THAT(calls, Contains(StartsWith("banner.show(B, ")).Times(1));
  EXPECT_THAT(calls, HasEvent("show_banner", R"("ad_platform":"admob")"));

  phone.Interstitial().Call("changeState", "READY");
  AdRewardManager::Instance().ShowInterstitialAds("test");
  phone.Interstitial().Call("close", false);
  // The close waits for the next frame, so the ad still counts as showing here.
  EXPECT_TRUE(AdRewardManager::Instance().IsShowingAd()) << "heard before the frame";
  Frames();
  EXPECT_FALSE(AdRewardManager::Instance().IsShowingAd());
  calls = phone.TakeCalls();
  EXPECT_THAT(calls, Contains("interstitial.show(I, test, activity)"));
  EXPECT_THAT(calls, HasEvent("complete_interstitial", R"("place":"test")"));

  phone.Video().Call("changeState", "READY");
  // The round without a reward comes first because the count carries over: it stays 0, then the
  // rewarded close makes it 1.
  for (const bool hasReward : {false, true}) {
    Tap("videoBtn");
    EXPECT_THAT(phone.TakeCalls(), Contains(StartsWith("video.show(V, ")));
    phone.Video().Call("close", hasReward);
    Frames(2);
    EXPECT_EQ(GameplayManager::Instance().GameData().HolderCount, hasReward ? 1 : 0);
  }
}

}  // namespace
}  // namespace tarsel
