#include <cmath>
#include <cstdlib>

#include "backend/Client.h"
#include "backend/config/PelkConfigCache.h"
#include "backend/wallet/PelkCardsDataCache.h"
#include "platform/json/Json.h"
#include "platform/store/PreferenceStore.h"
#include "support/GameTest.h"
#include "support/StandInBackend.h"

namespace tarsel {
namespace {

using testing::HasSubstr;

PelkUser& User() { return PelkUserInfoCache::Instance().CurrentUser(); }
PelkMiscConfig& Misc() { return PelkConfigCache::Instance().RemoteConfig().misc_config; }

class ClientTest : public GameTest {
 protected:
  // Sets up the client without launching the game, so no login is sent and the requests a test
  // counts are its own. The blank first address is for development builds; the second one is used
  // here.
  void Connect() {
    OpenStore();
    backend.emplace();
    PelkAPIBaseHelper::ConfigAPIBaseInfo({"", backend->Url(), "Android_Test"});
  }

  // Runs an operation that is given `done` as a callback, and returns what it sent.
  StandInBackend::Request Exchange(const std::function<void()>& operation,
                                   const std::string& reply = "{}") {
    backend->Answer({reply});
    // Cleared before the operation starts, or the wait would end on the previous round's callback.
    ended = false;
    operation();
    AwaitNetwork(*this, [this] { return ended; });
    return backend->Requests().back();
  }

  // The members after the three that every body begins with.
  std::string OwnMembers(const std::string& body, std::int64_t sentAt) const {
    if (body.empty()) return {};
    const std::string common =
        fmt::format(R"({{"client_name":"Android_Test","client_version":"{}","timestamp":{})",
                    host.AppVersion(), sentAt);
    EXPECT_THAT(body, testing::StartsWith(common));
    // Skips the comma after the timestamp and drops the closing brace: a tail of ,"a":1} becomes
    // "a":1. If only the brace is left, the start equals the body's size, which substr accepts,
    // and the wrapped count is cut to nothing.
    std::string own = body.substr(common.size() + 1, body.size() - common.size() - 2);
    std::erase(own, '"');
    return own;
  }

  // Takes a reply or an error alike. Its copies share the flag through the reference, which is
  // also why a const call can set it.
  struct Done {
    bool& ended;
    void operator()(const auto&) const { ended = true; }
  };

  std::optional<StandInBackend> backend;
  bool ended = false;
  const Done done{ended};
};

// How much of a reply's user reaches the cache: nothing, the coin count alone, or the whole user
// with its id.
enum class Effect { None, Coins, WholeUser };

struct Operation {
  std::function<void()> call;
  std::string line;
  std::string members;
  Effect effect = Effect::None;
};

// Only the changed member differs from the blank user, so callers pass the text null for the other
// two. Doubled braces are fmt's way to print single ones.
std::string UpdateOfUser(const char* userName, const char* group, const char* category) {
  return fmt::format(
      "action:update_user,user:{{user_id:u1,name:null,user_name:{},coins:0,country_code:null,email:"
      "null,device_token:null,ut:null,first_signup_user:0,custom_group:{},timezone:0,category:{}}}",
      userName, group, category);
}

TEST_F(ClientTest, EveryOperationSendsItsRequestAndAppliesItsReply) {
  Connect();
  const UploadData data{UserSummaryData{1, 2, 3, 4, 5}, "c"};
  const std::string dataText =
      "data:{summary:{Coins:1,Cola:2,LastSaveTimestamp:3,SeasonIndex:4,ReachedGoalCount:5},content:"
      "c}";
  const std::string bind = "action:bind_sns_account,sns_name:s,auth_token:t";
  const std::string sns = "u1?name=a%26b&sns_name=s&auth_token=t%3D";
  const std::string events = " /tbc/game_event/";
  // The arguments are picked to show their handling: x/y has to stay one path segment as x%2Fy,
  // five billion coins need more than 32 bits, and the two forms of UploadUserData go to different
  // routes. The calls capture data and done by reference, so they must run within this test.
  const Operation operations[] = {
      {[&] { Client::PostAppsflyerInfo("i", done); }, "POST /user/u1",
       "action:update_appsflyer_info,appsflyer_info:i"},
      {[&] { Client::UpdateUserName("n", done); }, "POST /user/u1",
       UpdateOfUser("n", "null", "null")},
      {[&] { Client::UpdateCurrentUserCustomGroup("g", done); }, "POST /user/u1",
       UpdateOfUser("null", "g", "null")},
      {[&] { Client::UpdateCurrentUserCategroy("c", done); }, "POST /user/u1",
       UpdateOfUser("null", "null", "c")},
      {[&] { Client::PureBindSnsAccount("s", "t", done); }, "POST /user/u1", bind,
       Effect::WholeUser},
      {[&] { Client::BindSnsAccountAndUploadData("s", "t", "n", "x/y", data, done); },
       "POST /user/bind_sns_account_upload_user_data/x%2Fy", bind + ",name:n," + dataText,
       Effect::WholeUser},
      {[&] { Client::UnBindSnsAccount(done); }, "POST /user/u1", "action:unbind_sns_account"},
      {[&] { Client::SyncTime(done); }, "GET /tbc/sync_time/u1"},
      {[&] { Client::DeductCoins(5'000'000'000, "r", done); }, "POST /coins/cost/u1",
       "cost_coins:5000000000,reason:r", Effect::Coins},
      {[&] { Client::WatchVideoForBonus(7, done); }, "POST /bonus/video_bonus/u1", "game_reward:7",
       Effect::Coins},
      {[&] { Client::QueryBonusFeeds(done); }, "GET /tbc/bonus_feeds/fetch/u1"},
      {[&] { Client::GetBonusReward(8, done); }, "POST /tbc/bonus_feeds/get_reward/u1",
       "bonus_timestamp:8"},
      {[&] { Client::CheckIn(done); }, "POST /tbc/bonus/check_in_bonus/u1"},
      {[&] { Client::FeedbackMessage("d", "é", done); }, "POST /tbc/user_feedback/input/u1",
       "device_model:d,message:é"},
      {[&] { Client::FeedbackAllRecord(done); }, "GET /tbc/user_feedback/all_record/u1"},
      {[&] { Client::FeedbackRefreshRecord(done); }, "GET /tbc/user_feedback/refresh_record/u1"},
      {[&] { Client::UploadUserData("s", "n", data, done); }, "POST /user_data/upload_user_data/u1",
       "sns_id:s,name:n," + dataText},
      {[&] { Client::UploadUserData(ToJsonTree(data), done); },
       "POST /tbc/user/upload_user_data/u1", dataText},
      {[&] { Client::QueryUserSummaryData("a&b", "s", "t=", done); },
       "GET /user_data/query_data_device_by_sns/" + sns},
      {[&] { Client::QueryUserFullData("a&b", "s", "t=", done); }, "GET /user_data/" + sns},
      {[&] { Client::FetchGameEventInfo(done); }, "GET" + events + "event_feeds/u1"},
      {[&] { Client::FetchSpecificEventInfo("e", done, {}, "s"); },
       "GET" + events + "specific_event/u1?event_id=e"},
      {[&] { Client::CheckInEventWinner("e#", done); },
       "GET" + events + "check_is_event_winner/u1?event_id=e%23"},
      {[&] { Client::UpdateUserScoreInGameEvent("e", "9", "2", done); },
       "POST" + events + "update_score/u1",
       "event_id:e,score_number_part:9,score_unit_part:2,sub_event_id:null"},
      {[&] { Client::ClaimEventReward("e", done); }, "POST" + events + "get_leader_board_reward/u1",
       "event_id:e"},
      {[&] { Client::FetchLeaderBoardInfo("e", done); },
       "GET" + events + "leader_board/u1?event_id=e"},
      {[&] { Client::FetchLeaderBoardInfo("e", done, {}, "s&"); },
       "GET" + events + "leader_board/u1?event_id=e&sub_event_id=s%26"},
      {[&] { Client::FetchFacebookFriendsLeaderBoardInfo("e", "t", done, {}, "s"); },
       "POST" + events + "facebook_friends_leader_board/u1", "auth_token:t,event_id:e"},
      {[&] { Client::RefreshRedeemAndWalletCard(done); }, "POST /wallet/refresh_status/u1"},
      {[&] { Client::RedeemCard("t", "w", "c", done); }, "POST /wallet/claim_card/u1",
       "currency:c,worth:w,card_type:t", Effect::Coins},
      {[&] { Client::FetchWalletCardCode(6, done); }, "POST /wallet/get_code/u1",
       "card_timestamp:6"},
  };

  // These three have nothing to send.
  Client::QueryUserSummaryData("n", "s", "");
  Client::QueryUserFullData("n", "s", "");
  Client::UploadUserData("", "n", data);
  for (const Operation& operation : operations) {
    SCOPED_TRACE(operation.line);
    // The row before may have left the user as u2 with 9 coins, which would change this row's
    // route and hide its effect.
    User() = {.user_id = "u1"};
    // Frames move the clock by parts of a millisecond; the request rounds them.
    const auto now = static_cast<std::int64_t>(std::nearbyint(host.utcMillis));
    const auto request = Exchange(operation.call, R"({"user":{"user_id":"u2","coins":9}})");
    EXPECT_EQ(request.line, operation.line);
    EXPECT_EQ(request.clientName, "Android_Test");
    EXPECT_EQ(OwnMembers(request.body, now), operation.members);
    EXPECT_EQ(User().coins, operation.effect == Effect::None ? 0 : 9);
    EXPECT_EQ(User().user_id, operation.effect == Effect::WholeUser ? "u2" : "u1");
  }
  // One request for each row also proves that the three calls above sent none.
  EXPECT_EQ(backend->Requests().size(), std::size(operations));
}

TEST_F(ClientTest, TheTimestampIsRoundedToTheNearestMillisecondWithHalvesToEven) {
  Connect();
  // The base has to be even, since halves go to the even neighbour: base + 0.5 falls back to the
  // base, base + 1.5 rises to base + 2 and base + 2.5 falls to it. On an odd base the first would
  // round up instead.
  const auto even = static_cast<std::int64_t>(host.utcMillis) / 2 * 2;
  for (const auto& [part, rounded] :
       {std::pair{0.4, 0}, {0.5, 0}, {0.6, 1}, {1.5, 2}, {2.5, 2}, {2.9999, 3}}) {
    host.utcMillis = static_cast<double>(even) + part;
    const auto request = Exchange([&] { Client::PostAppsflyerInfo("i", done); });
    EXPECT_THAT(request.body, testing::HasSubstr(fmt::format(R"("timestamp":{},)", even + rounded)))
        << part;
  }
}

TEST_F(ClientTest, ADeliveredIdCannotChangeARoute) {
  Connect();
  EXPECT_EQ(Exchange([&] { Client::FeedbackAllRecord(done); }).line,
            "GET /tbc/user_feedback/all_record/");
  // An encoded slash and question mark keep the id inside one path segment. A bare .. has neither,
  // so its dots are encoded, or it would mean the parent path.
  for (const auto& [id, encoded] :
       {std::pair{"../a?b", "..%2Fa%3Fb"}, {"..", "%2E%2E"}, {"", ""}}) {
    User().user_id = id;
    EXPECT_EQ(Exchange([&] { Client::SyncTime(done); }).line,
              std::string("GET /tbc/sync_time/") + encoded);
  }
}

TEST_F(ClientTest, TheGamesLoginSurvivesARelaunch) {
  // The locale supplies the country AT and the host the offset of 3600, both expected in the login
  // body.
  setenv("LC_ALL", "de_AT.UTF-8", 1);
  host.utcOffsetSeconds = 3600;
  EarlierRun([&] {
    backend.emplace();
    backend->Answer({R"({"user":{"user_id":"u1","name":"Ada","country_code":"US"},"remote_config":
        {"ow_config":null,"misc_config":{"tiny_game_unlock_settle_times":2,
         "ins_config":{"uac_threshold_admob_ins":1.5}}}})"});
    LaunchToHome();
    AwaitNetwork(*this, [] { return User().user_id.has_value(); });
    const auto login = backend->Requests().at(0);
    EXPECT_EQ(login.line, "POST /user/no_user_id");
    EXPECT_THAT(
        login.body,
        HasSubstr(R"("action":"sign_in","user":{"name":"","country_code":"AT","timezone":3600,)"));
    EXPECT_THAT(login.body, HasSubstr(R"("ut":null,"custom_group":"group_)"));
    EXPECT_THAT(login.body,
                HasSubstr(PelkDeviceCommonInfoFetcher::DeviceId() + R"(","advertise_id":"")"));
    Quit();
  });

  backend.emplace();
  // The second login fails, so what is checked afterwards can only come from the saved data, the
  // device or the defaults.
  backend->Answer({"", 503});
  LaunchToHome();
  AwaitNetwork(*this, [&] { return Logged("503-"); });
  EXPECT_EQ(backend->Requests().at(0).line, "POST /user/u1");
  EXPECT_EQ(User().name, "Ada");
  EXPECT_EQ(User().country_code, "AT");
  EXPECT_EQ(Misc().tiny_game_unlock_settle_times, 2);
  EXPECT_EQ(Misc().number_of_games_required_for_interstitial_ads, 6);
  EXPECT_EQ(Misc().ins_config.value().uac_threshold_admob_ins, 1.5);
  EXPECT_EQ(Misc().ins_config.value().uac_threshold_vungle_ins, 2250);
}

TEST_F(ClientTest, ALoginReplacesOnlyWhatItDelivers) {
  Connect();
  // Neither text can be used: one is not JSON, the other is an array. The caches must start from
  // their defaults, no id and 4.
  PreferenceStore::Instance().SetString("vopa_local_user_info", "{broken");
  PreferenceStore::Instance().SetString("vopa_local_saved_config_key", "[]");
  // The steps build on each other. Missing members leave the cache alone, so 1 outlasts the third
  // reply. An unreadable utc_time refuses the whole fourth reply, and u2 with it. A misc_config of
  // null puts the default 4 back.
  const struct {
    const char* reply;
    NullableString userId;
    int unlockAfter;
  } steps[] = {
      {"{}", std::nullopt, 4},
      {R"({"user":{},"remote_config":{"misc_config":{"tiny_game_unlock_settle_times":1}}})",
       std::nullopt, 1},
      {R"({"user":{"user_id":"u1"}})", "u1", 1},
      {R"({"user":{"user_id":"u2"},"remote_config":{},"utc_time":"unreadable"})", "u1", 1},
      {R"({"remote_config":{"misc_config":null}})", "u1", 4},
  };
  for (const auto& step : steps) {
    // done stands for success and failure, because the fourth reply ends in an error.
    Exchange([&] { Client::Login("", done, done); }, step.reply);
    EXPECT_EQ(User().user_id, step.userId) << step.reply;
    EXPECT_EQ(Misc().tiny_game_unlock_settle_times, step.unlockAfter) << step.reply;
  }
  EXPECT_TRUE(Logged("deserilize local user info exception "));
}

TEST_F(ClientTest, TheUserCacheTellsItsObservers) {
  OpenStore();
  PelkUserInfoCache& cache = PelkUserInfoCache::Instance();
  std::string heard;
  cache.AddUserFirstLoadedObserver(&cache, [&] { heard += "first "; });
  cache.AddUserReLoadedObservers(&cache, [&] { heard += "reload "; });
  cache.AddCoinsChangedObserver(&cache, [&] { heard += "coins "; });
  cache.AddUserClaimCardObservers(&cache, [&] { heard += "card "; });

  cache.ReloadUser(PelkUser{.user_id = "u1", .coins = 10});
  EXPECT_EQ(std::exchange(heard, ""), "first reload coins ");
  // This is no longer the first load, and 10 coins are no change, so two observers stay silent.
  cache.userCardClaimed(R"({"user_id":"u1","coins":10})");
  EXPECT_EQ(std::exchange(heard, ""), "reload card ");
  // The equal amount tells no one; only the step from 10 to 25 does. The stored text below still
  // has 10, as this update changes memory alone.
  cache.UpdateCoinsInfo(PelkUser{.coins = 10});
  cache.UpdateCoinsInfo(PelkUser{.coins = 25});
  EXPECT_EQ(heard, "coins ");
  EXPECT_THAT(PreferenceStore::Instance().GetString("vopa_local_user_info"),
              HasSubstr(R"("coins":10)"));

  cache.DeleteUserFromDevice();
  EXPECT_FALSE(User().user_id);
  EXPECT_FALSE(PreferenceStore::Instance().HasKey("vopa_local_user_info"));
}

TEST_F(ClientTest, TheWalletFollowsItsReplies) {
  Connect();
  PelkCardsDataCache& cards = PelkCardsDataCache::Instance();
  // The offer is put in front of a card list whose currency is own. EUR appears only when both
  // lists are delivered and usable; otherwise the delivered cards stand.
  const auto refresh = [&](const std::string& offer) {
    Exchange([&] { Client::RefreshRedeemAndWalletCard(done); },
             "{" + offer + R"(,"card_list":[{"currency":"own"}],
        "wallet":{"redeemed_card_list":[{"card_timestamp":1},{"card_timestamp":2}]}})");
    return cards.redeemCards.value().at(0).currency;
  };
  const std::string types = R"("available_card_type_list":[{}])";
  const std::string currencies =
      R"("available_currency_list":[{"currency":"EUR"},{"currency":"USD"}])";
  EXPECT_EQ(refresh(types), "own");
  EXPECT_EQ(refresh(currencies), "own");
  EXPECT_EQ(refresh(types + R"(,"available_currency_list":[null])"), "own");
  EXPECT_EQ(refresh(types + "," + currencies), "EUR");

  for (const char* reply :
       {R"({"card_timestamp":1,"claim_code":"A"})", R"({"card_timestamp":3,"claim_code":"B"})"}) {
    // Both calls ask for card 1, but the code goes to the card the reply names. Timestamp 3
    // matches none, so card 1 keeps A and card 2 stays without.
    Exchange([&] { Client::FetchWalletCardCode(1, done); }, reply);
  }
  const auto& wallet = cards.wallet.value().redeemed_card_list.value();
  EXPECT_EQ(wallet.at(0).claim_code, "A");
  EXPECT_FALSE(wallet.at(1).claim_code);

  // Milliseconds become seconds with halves to even: 10.5 gives 10 and 11.5 gives 12.
  for (const auto& [millis, seconds] : {std::pair{10'400, 10}, {10'500, 10}, {11'500, 12}}) {
    host.utcMillis = millis;
    cards.LoadCardsInfo({}, {});
    EXPECT_EQ(cards.dataTimestamp, seconds);
  }
}

}  // namespace
}  // namespace tarsel
