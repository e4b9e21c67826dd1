/*
 * Appends the cached user's id to a route prefix, percent-encoded so that a "/" or "?" in it
 * cannot change the route. The id is read at each call.
 */
#include "backend/user/UserRoute.h"

#include "backend/user/PelkUserInfoCache.h"
#include "platform/net/Uri.h"

namespace tarsel {
namespace {

std::string EncodedUserId(const char* fallback) {
  return PercentEncode(PelkUserInfoCache::Instance().CurrentUser().user_id.value_or(fallback));
}

}  // namespace

std::string UserRoute(const std::string& prefix) { return prefix + EncodedUserId("no_user_id"); }

std::string RawUserRoute(const std::string& prefix) { return prefix + EncodedUserId(""); }

}  // namespace tarsel
