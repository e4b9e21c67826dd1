#pragma once

namespace tarsel {

/// The callback shapes of an iOS bridge, across which an ad travels as text.
class MediationAdBaseIOS {
 public:
  MediationAdBaseIOS() = delete;

  using MediationAdBridgeCallback = void (*)(const char* adStr);
  using MediationAdBridgeRewardCallback = void (*)(const char* adStr, bool hasReward);
  using MediationAdBridgeErrorCallback = void (*)(const char* adStr, int errorCode);
  using MediationAdStatesCallback = void (*)(const char* adFormat, int state,
                                             const char* userValueStr);
};

}  // namespace tarsel
