#pragma once

#include "backend/request/PelkAPI.h"
#include "backend/user/PelkUser.h"
#include "backend/user/UserRoute.h"

namespace tarsel {

struct DeductCoinsAPIOperation : PelkAPIOperation {
  DeductCoinsAPIOperation() : PelkAPIOperation{"POST", UserRoute("/coins/cost/")} {}
};
struct DeductCoinsAPIInput : PelkAPIInput {
  std::int64_t cost_coins = 0;
  std::string reason;
};
BOOST_DESCRIBE_STRUCT(DeductCoinsAPIInput, (PelkAPIInput), (cost_coins, reason))
struct DeductCoinsAPIOutput : PelkAPIOutput {
  std::optional<PelkUser> user;
  int error_code = 0;
  NullableString error_msg;
};
BOOST_DESCRIBE_STRUCT(DeductCoinsAPIOutput, (PelkAPIOutput), (user, error_code, error_msg))

struct WatchVideoAPIOperation : PelkAPIOperation {
  WatchVideoAPIOperation() : PelkAPIOperation{"POST", UserRoute("/bonus/video_bonus/")} {}
};
struct WatchVideoAPIInput : PelkAPIInput {
  int game_reward = 0;
};
BOOST_DESCRIBE_STRUCT(WatchVideoAPIInput, (PelkAPIInput), (game_reward))
struct WatchVideoAPIOutput : PelkAPIOutput {
  std::optional<PelkUser> user;
  int reward = 0;
  int error_code = 0;
  NullableString error_msg;
};
BOOST_DESCRIBE_STRUCT(WatchVideoAPIOutput, (PelkAPIOutput), (user, reward, error_code, error_msg))

struct RewardInfo {
  NullableString reward_type;
  double count = 0;
};
BOOST_DESCRIBE_STRUCT(RewardInfo, (), (reward_type, count))

struct BonusFeedMsg {
  NullableString title;
};
BOOST_DESCRIBE_STRUCT(BonusFeedMsg, (), (title))

struct BonusFeedItem {
  std::int64_t timestamp = 0;
  std::optional<RewardInfo> reward;
  std::optional<BonusFeedMsg> message;
};
BOOST_DESCRIBE_STRUCT(BonusFeedItem, (), (timestamp, reward, message))

struct QueryBonusFeedOperation : PelkAPIOperation {
  QueryBonusFeedOperation() : PelkAPIOperation{"GET", UserRoute("/tbc/bonus_feeds/fetch/")} {}
};
using QueryBonusFeedInput = PelkAPIInput;
struct QueryBonusFeedOutput : PelkAPIOutput {
  NullableList<BonusFeedItem> bonus_feeds;
};
BOOST_DESCRIBE_STRUCT(QueryBonusFeedOutput, (PelkAPIOutput), (bonus_feeds))

struct GetRewardOperation : PelkAPIOperation {
  GetRewardOperation() : PelkAPIOperation{"POST", UserRoute("/tbc/bonus_feeds/get_reward/")} {}
};
struct GetRewardInput : PelkAPIInput {
  std::int64_t bonus_timestamp = 0;  ///< the `timestamp` of a feed item
};
BOOST_DESCRIBE_STRUCT(GetRewardInput, (PelkAPIInput), (bonus_timestamp))
using GetRewardOutput = PelkAPIOutput;

struct CheckInOperation : PelkAPIOperation {
  CheckInOperation() : PelkAPIOperation{"POST", UserRoute("/tbc/bonus/check_in_bonus/")} {}
};
using CheckInInput = PelkAPIInput;
using CheckInOutput = PelkAPIOutput;

}  // namespace tarsel
