/*
 * Rates each network interface of the device by its flags, address family and name, and returns
 * the best rating, taken afresh at every call.
 */
#include "platform/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <algorithm>
#include <string_view>

namespace tarsel {
namespace {

Reachability ReachabilityOf(const ifaddrs& entry) {
  // An entry may have no address, so the pointer is checked first.
  const int family = entry.ifa_addr ? entry.ifa_addr->sa_family : AF_UNSPEC;
  const bool isUp = (entry.ifa_flags & IFF_RUNNING) && !(entry.ifa_flags & IFF_LOOPBACK);
  if (!isUp || (family != AF_INET && family != AF_INET6)) return Reachability::NotReachable;
  // By prefix, "rmnet0" counts as carrier data and "wlan0" as a local network.
  for (const char* modem : {"ww", "rmnet", "ccmni"}) {
    if (std::string_view(entry.ifa_name).starts_with(modem)) {
      return Reachability::ReachableViaCarrierDataNetwork;
    }
  }
  return Reachability::ReachableViaLocalAreaNetwork;
}

}  // namespace

Reachability CurrentReachability() {
  Reachability best = Reachability::NotReachable;
  ifaddrs* entries = nullptr;
  if (getifaddrs(&entries) != 0) return best;
  for (const ifaddrs* entry = entries; entry; entry = entry->ifa_next) {
    // Relies on the enumerators rising from worst to best.
    best = std::max(best, ReachabilityOf(*entry));
  }
  freeifaddrs(entries);
  return best;
}

}  // namespace tarsel
