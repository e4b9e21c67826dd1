#pragma once

#include "backend/Nullable.h"

namespace tarsel {

// The backend's descriptions of an event's rules and prizes. No request or reply contains them.

struct CurrentEventConfigRuleInfo {
  NullableString type;
  NullableString message;
};
BOOST_DESCRIBE_STRUCT(CurrentEventConfigRuleInfo, (), (type, message))

struct CurrentEventConfigSeasonInfo {
  NullableString id;
  NullableString title1;
  NullableString title2;
};
BOOST_DESCRIBE_STRUCT(CurrentEventConfigSeasonInfo, (), (id, title1, title2))

struct EventCurrentEventConfigInfo {
  std::optional<CurrentEventConfigRuleInfo> rule;
  std::optional<CurrentEventConfigSeasonInfo> season;
};
BOOST_DESCRIBE_STRUCT(EventCurrentEventConfigInfo, (), (rule, season))

struct EventRewardDetailsInfo {
  NullableString reward_type;
  NullableString reward_detail;
};
BOOST_DESCRIBE_STRUCT(EventRewardDetailsInfo, (), (reward_type, reward_detail))

struct EventRewardItemInfo {
  int upper_rank = 0;
  int floor_rank = 0;
  NullableList<EventRewardDetailsInfo> reward;
};
BOOST_DESCRIBE_STRUCT(EventRewardItemInfo, (), (upper_rank, floor_rank, reward))

struct EventRewardConfigInfo {
  NullableList<EventRewardItemInfo> reward_list;
};
BOOST_DESCRIBE_STRUCT(EventRewardConfigInfo, (), (reward_list))

}  // namespace tarsel
