#pragma once

#include "backend/request/PelkAPI.h"
#include "backend/user/UserRoute.h"
#include "platform/net/Uri.h"

namespace tarsel {

// Timed score events and their leaderboards. A score travels as two texts, a number and a unit.

inline std::string EventQuery(const std::string& event_id) {
  return "?event_id=" + PercentEncode(event_id);
}

struct EventCurrentEventInfo : PelkAPIOutput {
  NullableString event_id;
  std::int64_t start_timestamp = 0;
  std::int64_t deadline_timestamp = 0;
  NullableString title;
  NullableString desc;
  NullableString status;
};
BOOST_DESCRIBE_STRUCT(EventCurrentEventInfo, (PelkAPIOutput),
                      (event_id, start_timestamp, deadline_timestamp, title, desc, status))

struct EventUserRecordInfo {
  NullableString user_id;
  NullableString score_number_part;
  NullableString score_unit_part;
  NullableString event_id;
  int has_got_reward = 0;
};
BOOST_DESCRIBE_STRUCT(EventUserRecordInfo, (),
                      (user_id, score_number_part, score_unit_part, event_id, has_got_reward))

struct LeaderBoardTopListInfo {
  NullableString user_id;
  NullableString user_name;
  NullableString picture_url;
  NullableString reward_detail;
  int rank = 0;
  NullableString score_number_part;
  NullableString score_unit_part;
  NullableString country_code;
  NullableString sns_id;
};
BOOST_DESCRIBE_STRUCT(LeaderBoardTopListInfo, (),
                      (user_id, user_name, picture_url, reward_detail, rank, score_number_part,
                       score_unit_part, country_code, sns_id))

struct EventFeedsAPIOperation : PelkAPIOperation {
  EventFeedsAPIOperation() : PelkAPIOperation{"GET", UserRoute("/tbc/game_event/event_feeds/")} {}
};
using EventFeedsAPInput = PelkAPIInput;
struct EventFeedsAPIOutput : PelkAPIOutput {
  std::optional<EventCurrentEventInfo> current_event;
  std::optional<EventCurrentEventInfo> finished_event;
};
BOOST_DESCRIBE_STRUCT(EventFeedsAPIOutput, (PelkAPIOutput), (current_event, finished_event))

struct EventSpecificAPIOperation : PelkAPIOperation {
  EventSpecificAPIOperation()
      : PelkAPIOperation{"GET", UserRoute("/tbc/game_event/specific_event/")} {}
  void ConfigLeaderBoardPath(const std::string& event_id) { route += EventQuery(event_id); }
};
using EventSpecificAPInput = PelkAPIInput;

struct EventUpdateScoreAPIOperation : PelkAPIOperation {
  EventUpdateScoreAPIOperation()
      : PelkAPIOperation{"POST", UserRoute("/tbc/game_event/update_score/")} {}
};
struct EventUpdateScoreAPInput : PelkAPIInput {
  std::string event_id;
  std::string score_number_part;
  std::string score_unit_part;
  NullableString sub_event_id;
};
BOOST_DESCRIBE_STRUCT(EventUpdateScoreAPInput, (PelkAPIInput),
                      (event_id, score_number_part, score_unit_part, sub_event_id))
struct EventUpdateScoreAPIOutput : PelkAPIOutput {
  bool is_new_high_score = false;
  std::optional<EventUserRecordInfo> user_record;
};
BOOST_DESCRIBE_STRUCT(EventUpdateScoreAPIOutput, (PelkAPIOutput), (is_new_high_score, user_record))

struct EventWinnerAPIOperation : PelkAPIOperation {
  EventWinnerAPIOperation()
      : PelkAPIOperation{"GET", UserRoute("/tbc/game_event/check_is_event_winner/")} {}
  void ConfigEventWinnerPath(const std::string& event_id) { route += EventQuery(event_id); }
};
using EventWinnerAPInput = PelkAPIInput;
struct EventWinnerAPIOutput : PelkAPIOutput {
  bool is_winner = false;
  int has_got_reward = 0;
  int rank = 0;
};
BOOST_DESCRIBE_STRUCT(EventWinnerAPIOutput, (PelkAPIOutput), (is_winner, has_got_reward, rank))

struct RewardUpdateOperation : PelkAPIOperation {
  RewardUpdateOperation()
      : PelkAPIOperation{"POST", UserRoute("/tbc/game_event/get_leader_board_reward/")} {}
};
struct RewardUpdateInput : PelkAPIInput {
  std::string event_id;
};
BOOST_DESCRIBE_STRUCT(RewardUpdateInput, (PelkAPIInput), (event_id))
using RewardUpdateOutput = PelkAPIOutput;

struct LeaderBoardAPIOperation : PelkAPIOperation {
  LeaderBoardAPIOperation() : PelkAPIOperation{"GET", UserRoute("/tbc/game_event/leader_board/")} {}
  void ConfigLeaderBoardPath(const std::string& event_id, const NullableString& sub_event_id) {
    route += EventQuery(event_id);
    if (sub_event_id) route += "&sub_event_id=" + PercentEncode(*sub_event_id);
  }
};
using LeaderBoardAPInput = PelkAPIInput;
struct LeaderBoardAPIOutput : PelkAPIOutput {
  NullableList<LeaderBoardTopListInfo> top_list;
  NullableList<LeaderBoardTopListInfo> nearby_list;
  int user_rank = 0;
  int total_player_count = 0;
};
BOOST_DESCRIBE_STRUCT(LeaderBoardAPIOutput, (PelkAPIOutput),
                      (top_list, nearby_list, user_rank, total_player_count))

struct FacebookLeaderBoardAPIOperation : PelkAPIOperation {
  FacebookLeaderBoardAPIOperation()
      : PelkAPIOperation{"POST", UserRoute("/tbc/game_event/facebook_friends_leader_board/")} {}
};
struct FacebookLeaderBoardAPInput : PelkAPIInput {
  std::string auth_token;
  std::string event_id;
};
BOOST_DESCRIBE_STRUCT(FacebookLeaderBoardAPInput, (PelkAPIInput), (auth_token, event_id))
struct FacebookLeaderBoardAPIOutput : PelkAPIOutput {
  NullableList<LeaderBoardTopListInfo> friends_list;
  int user_rank = 0;
  int total_player_count = 0;
};
BOOST_DESCRIBE_STRUCT(FacebookLeaderBoardAPIOutput, (PelkAPIOutput),
                      (friends_list, user_rank, total_player_count))

}  // namespace tarsel
