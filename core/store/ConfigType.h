#pragma once

#include <boost/describe/enum.hpp>

namespace tarsel {

/// The difficulty configuration that a user was given.
enum class ConfigType { quarnel = 1, vesty99 = 2 };
BOOST_DESCRIBE_ENUM(ConfigType, quarnel, vesty99)

}  // namespace tarsel
