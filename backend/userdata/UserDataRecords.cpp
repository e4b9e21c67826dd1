/*
 * Builds the two query routes for finding a saved game, which differ only in the path before the
 * user's id. Each call replaces the whole route, so the last one before the request counts.
 */
#include "backend/userdata/UserDataRecords.h"

#include <fmt/format.h>

#include "platform/net/Uri.h"

namespace tarsel {
namespace {

std::string SnsQuery(const std::string& userName, const std::string& snsName,
                     const std::string& authToken) {
  // Encoding keeps a value from ending its parameter: "a&b" goes out as "a%26b". `MaskSecrets`
  // knows the name "auth_token", so a new name here has to be added there as well.
  return fmt::format("?name={}&sns_name={}&auth_token={}", PercentEncode(userName),
                     PercentEncode(snsName), PercentEncode(authToken));
}

}  // namespace

void FindHistoryGameRecordAPIOperation::QueryUserSummaryData(const std::string& userName,
                                                             const std::string& snsName,
                                                             const std::string& authToken) {
  route =
      UserRoute("/user_data/query_data_device_by_sns/") + SnsQuery(userName, snsName, authToken);
}

void FindHistoryGameRecordAPIOperation::QueryUserFullData(const std::string& userName,
                                                          const std::string& snsName,
                                                          const std::string& authToken) {
  route = UserRoute("/user_data/") + SnsQuery(userName, snsName, authToken);
}

}  // namespace tarsel
