#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <memory>
#include <optional>

#include "ads_analytics/mediation/MediationSdkBase.h"

namespace tarsel {

/// The ad that a callback is about; the SDK does not always say.
using OptionalAdInfo = std::optional<MediationSdkBase::AdInfo>;

/// Base of a platform's ad helpers: one listener of each kind, all called on the main thread.
class MediationAdBase {
 public:
  enum class AdState { Loading = 0, Ready = 1, ExtremeReady = 2 };
  BOOST_DESCRIBE_NESTED_ENUM(AdState, Loading, Ready, ExtremeReady)

  using AdListener = std::function<void(const OptionalAdInfo&)>;
  using AdHiddenListener = std::function<void(const OptionalAdInfo&, bool hasReward)>;
  using AdFailedListener = std::function<void(const OptionalAdInfo&, int errorCode)>;
  using AdStatsCallback = std::function<void(AdState, const OptionalAdInfo&)>;
  /// Shared, so that the listener to remove can be told from the others.
  using AdStatsListener = std::shared_ptr<const AdStatsCallback>;

  static AdStatsListener MakeAdStatsListener(AdStatsCallback callback) {
    return std::make_shared<const AdStatsCallback>(std::move(callback));
  }

  AdListener OnAdDisplayed;
  AdHiddenListener OnAdHidden;
  AdListener OnAdClicked;
  AdFailedListener OnAdDisplayFailed;
};

}  // namespace tarsel
