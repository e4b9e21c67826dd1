#pragma once

#include "ads_analytics/mediation/MediationInterfaces.h"
#include "ads_analytics/mediation/android/MediationSdkUtilsAndroid.h"

namespace tarsel {

class MediationSdkAndroid final : public MediationSdkBase, public IMediationSdk {
 public:
  void InitializeSdk(const std::vector<std::string>& adUnitIds) override;
  void InitializeSdk(const std::vector<std::string>& adUnitIds,
                     SdkInitializedListener sdkInitializedEvent) override;
  void SetUserId(const std::string& userId) override { Settings().Call("setUserId", userId); }
  void SetUserGroup(const std::string& userGroup) override {
    Settings().Call("setUserGroup", userGroup);
  }
  void SetTestMode(bool isDebug) override { Settings().Call("setTestMode", isDebug); }
  void SetVerboseLogging(bool isVerboseLoggingEnabled) override {
    Settings().Call("setVerboseLogging", isVerboseLoggingEnabled);
  }
  void ShowMediationDebugger() override { sdk_.Get().Call("showMediationDebugger"); }
  std::string GetCustomUserId() override { return {}; }

 private:
  static JavaObject SdkInitializedEventProxy(SdkInitializedListener listener);
  JavaObject Settings() const { return sdk_.Get().Call("getSettings"); }

  JavaMediationSdk sdk_;
};

}  // namespace tarsel
