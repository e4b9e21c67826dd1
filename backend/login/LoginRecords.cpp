#include "backend/login/LoginRecords.h"

#include "backend/user/PelkUserInfoCache.h"
#include "platform/json/EnumName.h"
#include "platform/net/Reachability.h"

namespace tarsel {

NullableString LoginInputUserInfo::name() const {
  return PelkUserInfoCache::Instance().CurrentUser().name;
}

std::string LoginInputCommonInfo::network_type() const { return EnumName(CurrentReachability()); }

}  // namespace tarsel
