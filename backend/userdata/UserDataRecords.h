/*
 * Declares the records for storing a game at the backend and finding it again. For each exchange
 * an operation says where it goes, an input is the body and an output is the reply, and the three
 * are meant to fill a `PelkAPI`. The Boost.Describe lists make the fields visible to generic code,
 * so a new field must also be entered in its list.
 */
#pragma once

#include "backend/request/PelkAPI.h"
#include "backend/user/PelkUser.h"
#include "backend/user/UserRoute.h"
#include "platform/json/JsonValue.h"

namespace tarsel {

struct UserSummaryData {
  int Coins = 0;
  int Cola = 0;
  std::int64_t LastSaveTimestamp = 0;
  int SeasonIndex = 0;
  int ReachedGoalCount = 0;
};
BOOST_DESCRIBE_STRUCT(UserSummaryData, (),
                      (Coins, Cola, LastSaveTimestamp, SeasonIndex, ReachedGoalCount))

/// A saved game as the backend keeps it.
struct UploadData {
  // None differs from a summary of zeros, which is a value of its own.
  std::optional<UserSummaryData> summary;
  NullableString content;
};
BOOST_DESCRIBE_STRUCT(UploadData, (), (summary, content))

struct UploadGameRecordOperation : PelkAPIOperation {
  // The user's id is read when the operation is constructed, not when it is sent. A record made
  // before the first login keeps "no_user_id" in its route, even if the user is loaded before
  // `Request`.
  UploadGameRecordOperation()
      : PelkAPIOperation{"POST", UserRoute("/user_data/upload_user_data/")} {}
};
struct UploadGameRecordInput : PelkAPIInput {
  std::string sns_id;
  std::string name;
  UploadData data;
};
// Naming the base here brings in the client name, version and time stamp that it describes.
BOOST_DESCRIBE_STRUCT(UploadGameRecordInput, (PelkAPIInput), (sns_id, name, data))
struct UploadGameRecordOutput : PelkAPIOutput {
  NullableString message;
};
BOOST_DESCRIBE_STRUCT(UploadGameRecordOutput, (PelkAPIOutput), (message))

struct LoadUserDataAPIOperation : PelkAPIOperation {
  LoadUserDataAPIOperation() : PelkAPIOperation{"POST", UserRoute("/tbc/user/upload_user_data/")} {}
};
struct LoadUserDataAPIInput : PelkAPIInput {
  // Held as a JSON value, so the layout of the data is not fixed by a record here.
  JsonValue data;
};
BOOST_DESCRIBE_STRUCT(LoadUserDataAPIInput, (PelkAPIInput), (data))
using LoadUserDataAPIOutput = PelkAPIOutput;

/// Has no route until one of the two queries is chosen.
struct FindHistoryGameRecordAPIOperation : PelkAPIOperation {
  // Leaves `route` empty, so `path()` would be the bare endpoint if the request were sent before a
  // query is chosen.
  FindHistoryGameRecordAPIOperation() : PelkAPIOperation{"GET"} {}
  // Both queries take the same parameters and need the token; this one asks under
  // "query_data_device_by_sns".
  void QueryUserSummaryData(const std::string& userName, const std::string& snsName,
                            const std::string& authToken);
  void QueryUserFullData(const std::string& userName, const std::string& snsName,
                         const std::string& authToken);
};
using FindHistoryGameRecordAPIInput = PelkAPIInput;
struct FindHistoryGameRecordAPIOutput : PelkAPIOutput {
  // None when the reply names no user, so check it before use.
  std::optional<PelkUser> user;
  JsonValue data;
};
BOOST_DESCRIBE_STRUCT(FindHistoryGameRecordAPIOutput, (PelkAPIOutput), (user, data))

}  // namespace tarsel
