#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <string>

namespace tarsel {

/// Base of a platform's SDK implementation, and home of the records that all of them share.
class MediationSdkBase {
 public:
  enum class AdViewPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
  };
  using BannerPosition = AdViewPosition;

  enum class ConsentDialogState { UNKNOWN = 0, APPLIES = 1, DOES_NOT_APPLY = 2 };
  BOOST_DESCRIBE_NESTED_ENUM(ConsentDialogState, UNKNOWN, APPLIES, DOES_NOT_APPLY)

  /// Describes one ad.
  struct AdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    double Price = 0;
    std::string Currency;

    std::string ToString() const;
  };

  struct SdkConfiguration {
    MediationSdkBase::ConsentDialogState ConsentDialogState =
        MediationSdkBase::ConsentDialogState::UNKNOWN;
  };

  struct Reward {
    std::string Label;
    int Amount = 0;

    std::string ToString() const;
    bool IsValid() const { return !Label.empty() && Amount > 0; }
  };

  /// Called on a thread of the SDK.
  using SdkInitializedListener = std::function<void(const SdkConfiguration&)>;

  /// Logs an error when the identifier is empty.
  static void ValidateAdUnitIdentifier(const std::string& adUnitIdentifier,
                                       const std::string& debugPurpose);
  static std::string GenerateMetaData();
};

}  // namespace tarsel
