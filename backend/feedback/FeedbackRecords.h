#pragma once

#include "backend/request/PelkAPI.h"
#include "backend/user/UserRoute.h"

namespace tarsel {

struct FeedbackConstant {
  static constexpr const char* RECORD_STATUS_SENDING = "sending";
  static constexpr const char* RECORD_STATUS_SUCCEED = "succeed";
  static constexpr const char* RECORD_STATUS_FAILED = "failed";
  static constexpr const char* FEEBACK_MSG_SUCCEED = "succeed";
  static constexpr const char* MSG_TYPE_FEEDBACK = "feedback";
  static constexpr const char* MSG_TYPE_REPLY = "reply";
};

/// One message between the player and support.
struct FeedbackRecord {
  NullableString message;
  std::int64_t timestamp = 0;
  NullableString message_type;
  NullableString record_status;
};
BOOST_DESCRIBE_STRUCT(FeedbackRecord, (), (message, timestamp, message_type, record_status))

struct FeedbackMessageOperation : PelkAPIOperation {
  FeedbackMessageOperation()
      : PelkAPIOperation{"POST", RawUserRoute("/tbc/user_feedback/input/")} {}
};
struct FeedbackMessageInput : PelkAPIInput {
  std::string device_model;
  std::string message;
};
BOOST_DESCRIBE_STRUCT(FeedbackMessageInput, (PelkAPIInput), (device_model, message))
struct FeedbackMessageOutput : PelkAPIOutput {
  NullableString state;
};
BOOST_DESCRIBE_STRUCT(FeedbackMessageOutput, (PelkAPIOutput), (state))

struct FeedbackAllRecordOperation : PelkAPIOperation {
  FeedbackAllRecordOperation()
      : PelkAPIOperation{"GET", RawUserRoute("/tbc/user_feedback/all_record/")} {}
};
using FeedbackAllRecordInput = PelkAPIInput;
struct FeedbackAllRecordOutput : PelkAPIOutput {
  NullableList<FeedbackRecord> all_record;
};
BOOST_DESCRIBE_STRUCT(FeedbackAllRecordOutput, (PelkAPIOutput), (all_record))

struct FeedbackRefreshRecordOperation : PelkAPIOperation {
  FeedbackRefreshRecordOperation()
      : PelkAPIOperation{"GET", RawUserRoute("/tbc/user_feedback/refresh_record/")} {}
};
using FeedbackRefreshRecordInput = PelkAPIInput;
struct FeedbackRefreshRecordOutput : PelkAPIOutput {
  bool red_point = false;
};
BOOST_DESCRIBE_STRUCT(FeedbackRefreshRecordOutput, (PelkAPIOutput), (red_point))

}  // namespace tarsel
