#include "ads_analytics/mediation/android/MediationSdkAndroid.h"

#include <fmt/format.h>

#include "platform/java/JavaProxy.h"

namespace tarsel {
namespace {

std::string Joined(const std::vector<std::string>& ids) {
  return fmt::to_string(fmt::join(ids, ","));
}

}  // namespace

void MediationSdkAndroid::InitializeSdk(const std::vector<std::string>& adUnitIds) {
  sdk_.Get().Call("initializeSdk", Joined(adUnitIds));
}

void MediationSdkAndroid::InitializeSdk(const std::vector<std::string>& adUnitIds,
                                        SdkInitializedListener sdkInitializedEvent) {
  sdk_.Get().Call("initializeSdk", Joined(adUnitIds),
                  SdkInitializedEventProxy(std::move(sdkInitializedEvent)));
}

JavaObject MediationSdkAndroid::SdkInitializedEventProxy(SdkInitializedListener listener) {
  const auto onSdkInitialized = [listener = std::move(listener)](const JavaArguments& args) {
    const SdkConfiguration configuration{MediationSdkUtilsAndroid::ParseEnum(
        args.at(0).Call("getConsentDialogState"), ConsentDialogState::UNKNOWN)};
    if (listener) listener(configuration);
  };
  return MakeJavaProxy("com.zeffo.mediation.external.ZeffoMediationSdk$SdkInitializationListener",
                       {{"onSdkInitialized", onSdkInitialized}});
}

}  // namespace tarsel
