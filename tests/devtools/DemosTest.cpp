
/*
 * Loads each demo scene against a local HTTP backend, whose address the constructor puts into the
 * demo configuration, then checks the request that arrived and the text shown or logged. Replies
 * are set before the scene or tap that needs them, and the waits let the network finish. The
 * mediation demo talks to a simulated phone instead, which records the calls made to its Java side
 * and can raise ad events.
 */
#include "platform/resources/Resources.h"
#include "support/GameTest.h"
#include "support/StandInBackend.h"
#include "support/StandInPhone.h"

namespace tarsel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DemosTest : public GameTest {
 protected:
  // Members are built before this body runs, so the backend already has an address to offer. The
  // override must be in place before a scene reads the configuration.
  DemosTest() {
    Resources::Override("Configs/DemoConfig", R"({"ProductionDomain":")" + backend.Url() + R"(",
        "GameEventId":"e1","LoginEventId":"e2","SyncTimeSuffix":"app","AppsFlyer":"key",
        "RewardedVideoAdUnitID":"V","InterstitialAdUnitID":"I","BannerAdUnitID":"B"})");
  }

  void AwaitLog(const std::string& text) {
    AwaitNetwork(*this, [&] { return Logged(text); });
  }

  // The last request as "client name, method and route".
  std::string LastRequest() const {
    // Needs at least one request to have arrived, so call it after a wait.
    const auto request = backend.Requests().back();
    return request.clientName + ", " + request.line;
  }

  StandInBackend backend;
};

TEST_F(DemosTest, TheNetworkDemoShowsTheServersTime) {
  backend.Answer({R"({"utc_time":1234})"});
  LoadScene("NetworkDemoScene");
  AwaitNetwork(*this, [&] { return ShowsText("returned utc time: 1234"); });
  // The last part of the route is the SyncTimeSuffix from the configuration.
  EXPECT_EQ(LastRequest(), "iOS_Fosket, GET /tbc/sync_time/app");
}

TEST_F(DemosTest, TheLoginDemoReportsItsScore) {
  backend.Answer({R"({"is_new_high_score":true})"});
  LoadScene("LoginDemoScene");
  // The reply had no user_record, yet the log shows it as null: what is logged is the parsed reply
  // written out again, not the raw body.
  AwaitLog(R"(=======Success: {"is_new_high_score":true,"user_record":null})");
  EXPECT_EQ(LastRequest(), "iOS_Grobel, POST /tbc/game_event/update_score/no_user_id");
  EXPECT_THAT(backend.Requests().back().body,
              HasSubstr(R"("e2","score_number_part":"901","score_unit_part":"232")"));
}

TEST_F(DemosTest, TheGameEventDemoPlaysAsANewUser) {
  // This one reply serves several operations: the score is reported under its user id u1, and the
  // leaderboard shows its rank 3 with both lists null.
  backend.Answer({R"({"user":{"user_id":"u1"},"user_rank":3})"});
  LoadScene("GameEventDemoScene");
  Type("score", "77");
  Tap("btnReportScore");
  AwaitLog("[ClientDemo] : UpdateUserScoreInGameEvent -> {");
  EXPECT_EQ(LastRequest(), "Android_Zoravek, POST /tbc/game_event/update_score/u1");
  EXPECT_THAT(backend.Requests().back().body,
              HasSubstr(R"("e1","score_number_part":"77","score_unit_part":"0")"));

  Tap("btnLeaderBoard");
  AwaitLog(R"(FetchLeaderBoardInfo -> {"top_list":null,"nearby_list":null,"user_rank":3,)");
  backend.Answer({"", 404});
  Tap("btnEventInfo");
  AwaitLog("=======Failed: Req State:Error, Code:404, msg:Not Found");

  // The 404 is still being answered, so this report ends at a user request that fails.
  Tap("btnReportScore");
  AwaitLog("/user/no_user_id 404");
}

TEST_F(DemosTest, TheMediationDemoDrivesTheJavaSide) {
  const StandInPhone phone;
  LoadScene("MediationDemoScene");
  Tap("btnInit");
  Tap("btnTrackEvent");
  Tap("btnFlush");
  Tap("btnShowBanner");
  const std::string json = R"({"key1":"value1","key2":1,"key3":true,"key4":1.1})";
  // The tap on btnShowBanner adds no call here, as no banner is ready yet. TakeCalls also empties
  // the record, so the second list below starts afresh.
  EXPECT_THAT(
      phone.TakeCalls(),
      ElementsAre("setTestMode(true)", "setVerboseLogging(true)", "setAppsflyerKey(key)",
                  "initializeSdk(V,I,B)", "trackBehaviourEvent(test, " + json + ")",
                  "trackFBEvent(test, 0.0, " + json + ")", "trackEvent(test, {})", "flush()"));

  phone.Attribute("paid", "data");
  phone.Video().Call("changeState", "EXPIRED");
  for (const JavaObject& ad : {phone.Video(), phone.Interstitial(), phone.Banner()})
    ad.Call("changeState", "EXTREMEREADY");
  for (const char* button :
       {"btnRewarded", "btnInterstitial", "btnShowBanner", "btnHideBanner", "btnDestroyBanner"})
    Tap(button);
  // The arguments come back in the log: true as the reward flag of the hidden ad, and 7 as the
  // error number.
  phone.Video().Call("click");
  phone.Video().Call("close", true);
  phone.Video().Call("fail", 7);
  phone.Banner().Call("close", false);  // nobody listens
  Frames();
  EXPECT_THAT(
      phone.TakeCalls(),
      ElementsAre("showMediationDebugger()", "showMediationDebugger()",
                  "video.show(V, vopa test, activity)", "interstitial.show(I, vopa test, activity)",
                  "banner.show(B, vopa test, activity)", "banner.hide(vopa test)",
                  "banner.destroy(vopa test)"));

  const std::string ad = "[AdInfo adUnitIdentifier: video-unit, networkName: admob, Price : 12.5]";
  // Each text is looked for by itself, so their order is not checked. The wide colon ： is a
  // different character from the ASCII one and must be kept.
  for (const std::string& line : std::vector<std::string>{
           "OnUserCategoryChanged : True", "GetUserCategory : paid", "GetData : default",
           "OnAppsflyerConversationDataChanged : True", "state -> Loading, info -> null",
           "state -> ExtremeReady, info -> " + ad, "isExtremeReady : False",
           "[RewardedVideo] OnAdDisplayed ：" + ad, "[Interstitial] OnAdDisplayed ：[",
           "OnAdClicked ：" + ad, "OnAdHidden ：" + ad + "; has reward : True",
           "OnAdDisplayFailed ：, with error :7"}) {
    EXPECT_TRUE(Logged(line)) << line;
  }
}

}  // namespace
}  // namespace tarsel
