/*
 * Formats the shared ad records for logs, reports empty ad unit ids and builds the metadata text
 * from the app version.
 */
#include "ads_analytics/mediation/MediationSdkBase.h"

#include "ads_analytics/mediation/MediationSdkUtils.h"
#include "platform/base/Log.h"
#include "platform/host/Host.h"

namespace tarsel {

// `Currency` is not part of the text, so a logged price shows the bare number.
std::string MediationSdkBase::AdInfo::ToString() const {
  return fmt::format("[AdInfo adUnitIdentifier: {}, networkName: {}, Price : {}]", AdUnitIdentifier,
                     NetworkName, Price);
}

std::string MediationSdkBase::Reward::ToString() const {
  return fmt::format("Reward: {} {}", Amount, Label);
}

// Only logs: it neither throws nor returns a result, so the caller carries on with the empty id.
void MediationSdkBase::ValidateAdUnitIdentifier(const std::string& adUnitIdentifier,
                                                const std::string& debugPurpose) {
  if (adUnitIdentifier.empty()) {
    Log::Error("[Mediation] No ad unit ID specified for: {}", debugPurpose);
  }
}

std::string MediationSdkBase::GenerateMetaData() {
  // The scene layer is built with the game and shares its version.
  return MediationSdkUtils::DictToPropsString({{"VopaVersion", Host::Current().AppVersion()}});
}

}  // namespace tarsel
