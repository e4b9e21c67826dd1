/*
 * Logs the name of each public `Touch` field when the first `TouchCreator` is constructed; later
 * ones skip this through a static flag.
 */
#include "devtools/utilities/TouchCreator.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <utility>

#include "platform/base/Log.h"

namespace tarsel {

TouchCreator::TouchCreator() {
  static bool hasLogged = false;
  if (std::exchange(hasLogged, true)) return;
  using TouchFields = boost::describe::describe_members<Touch, boost::describe::mod_public>;
  boost::mp11::mp_for_each<TouchFields>([](auto field) { Log::Info("name: {}", field.name); });
}

}  // namespace tarsel
