#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"

namespace tarsel {

/// Tries out the mediation SDK in test mode, without the game, and logs every callback.
class MediationDemo : public Component {
 public:
  void Init();
  /// Sends a test event along each of the three tracking paths.
  void TruckBehaviourEvent();
  void FlushEvent();
  void ShowRewarded();
  void ShowInterstitial();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();

  static std::int64_t GetCurrentUtcMilliSeconds();

 private:
  void Bind(Fields& fields) override;

  std::string _adUnitIdVideo;
  std::string _adUnitIdInterstitial;
  std::string _adUnitIdBanner;
};

}  // namespace tarsel
