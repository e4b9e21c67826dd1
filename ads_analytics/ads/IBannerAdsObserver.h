#pragma once

#include <string>

namespace tarsel {

/// A screen that waits for a banner. Mixed into a `Tracked` class, such as a component.
class IBannerAdsObserver {
 public:
  virtual ~IBannerAdsObserver() = default;
  /// The placement to show the banner at.
  virtual std::string AdPlace() = 0;
};

}  // namespace tarsel
