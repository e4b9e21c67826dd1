#pragma once

#include "backend/request/PelkAPI.h"
#include "backend/user/PelkUserInfoCache.h"
#include "backend/user/UserRoute.h"
#include "backend/userdata/UserDataRecords.h"
#include "platform/net/Uri.h"

namespace tarsel {

/// The account's own route; the body's `action` says what to do with it.
struct UserActionOperation : PelkAPIOperation {
  UserActionOperation() : PelkAPIOperation{"POST", UserRoute("/user/")} {}
};

/// A reply that carries the account.
struct UserReply : PelkAPIOutput {
  std::optional<PelkUser> user;
};
BOOST_DESCRIBE_STRUCT(UserReply, (PelkAPIOutput), (user))

using AppflyerAPIOperation = UserActionOperation;
struct AppflyerAPInput : PelkAPIInput {
  std::string action = "update_appsflyer_info";
  NullableString appsflyer_info;
};
BOOST_DESCRIBE_STRUCT(AppflyerAPInput, (PelkAPIInput), (action, appsflyer_info))
using AppflyerAPOutput = PelkAPIOutput;

using UpdateCurrentUserAPIOperation = UserActionOperation;
struct UpdateCurrentUserAPIInput : PelkAPIInput {
  std::string action = "update_user";
  PelkUser user = PelkUserInfoCache::Instance().CurrentUser();
};
BOOST_DESCRIBE_STRUCT(UpdateCurrentUserAPIInput, (PelkAPIInput), (action, user))
using UpdateCurrentUserAPIOutput = UserReply;

using PureBindSnsAccountAPIOperation = UserActionOperation;
struct PureBindSnsAccountAPIInput : PelkAPIInput {
  std::string action = "bind_sns_account";
  std::string sns_name;
  std::string auth_token;
};
BOOST_DESCRIBE_STRUCT(PureBindSnsAccountAPIInput, (PelkAPIInput), (action, sns_name, auth_token))
using PureBindSnsAccountAPIOutput = UserReply;

struct BindSnsAccountAPIOperation : PelkAPIOperation {
  BindSnsAccountAPIOperation() : PelkAPIOperation{"POST"} {}
  void ConfigUserId(const std::string& userId) {
    route = "/user/bind_sns_account_upload_user_data/" + PercentEncode(userId);
  }
};
struct BindSnsAccountAPIInput : PelkAPIInput {
  std::string action = "bind_sns_account";
  std::string sns_name;
  std::string auth_token;
  std::string name;
  UploadData data;
};
BOOST_DESCRIBE_STRUCT(BindSnsAccountAPIInput, (PelkAPIInput),
                      (action, sns_name, auth_token, name, data))
using BindSnsAccountAPIOutput = UserReply;

using UnBindSnsAccountAPIOperation = UserActionOperation;
struct UnBindSnsAccountAPIInput : PelkAPIInput {
  std::string action = "unbind_sns_account";
};
BOOST_DESCRIBE_STRUCT(UnBindSnsAccountAPIInput, (PelkAPIInput), (action))
struct UnBindSnsAccountAPIOutput : PelkAPIOutput {
  bool IsSuccess() const { return result == "OK"; }

  NullableString result;
};
BOOST_DESCRIBE_STRUCT(UnBindSnsAccountAPIOutput, (PelkAPIOutput), (IsSuccess, result))

struct SyncTimeAPIOperation : PelkAPIOperation {
  SyncTimeAPIOperation() : PelkAPIOperation{"GET", UserRoute("/tbc/sync_time/")} {}
};
using SyncTimeAPIInput = PelkAPIInput;
struct SyncTimeAPIOutput : PelkAPIOutput {
  std::int64_t utc_time = 0;  ///< milliseconds since 1970
};
BOOST_DESCRIBE_STRUCT(SyncTimeAPIOutput, (PelkAPIOutput), (utc_time))

}  // namespace tarsel
