/*
 * Names the kinds of prop that a task can grant.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace tarsel {

enum class PropType { Holder = 0, Rotate = 1, Undo = 2, BonusBlock = 3 };
BOOST_DESCRIBE_ENUM(PropType, Holder, Rotate, Undo, BonusBlock)

}  // namespace tarsel
