#pragma once

#include <boost/describe/enum.hpp>

namespace tarsel {

enum class Reachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};
BOOST_DESCRIBE_ENUM(Reachability, NotReachable, ReachableViaCarrierDataNetwork,
                    ReachableViaLocalAreaNetwork)

/// The best kind of network interface that is up. It does not prove that anything answers.
Reachability CurrentReachability();

}  // namespace tarsel
