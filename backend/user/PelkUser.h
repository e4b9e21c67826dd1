#pragma once

#include "backend/Nullable.h"

namespace tarsel {

/// The player's account at the backend.
struct PelkUser {
  NullableString user_id;  ///< none until the backend has given one
  NullableString name;
  NullableString user_name;
  int coins = 0;
  NullableString country_code;
  NullableString email;
  NullableString device_token;
  NullableString ut;  ///< user type, sent in behaviour events
  int first_signup_user = 0;
  NullableString custom_group;
  int timezone = 0;
  NullableString category;  ///< from attribution
};
BOOST_DESCRIBE_STRUCT(PelkUser, (),
                      (user_id, name, user_name, coins, country_code, email, device_token, ut,
                       first_signup_user, custom_group, timezone, category))

}  // namespace tarsel
