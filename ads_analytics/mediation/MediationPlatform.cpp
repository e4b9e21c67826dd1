/*
 * Chooses the default platform by asking once whether a Java runtime is available; the choice is
 * not stored here.
 */
#include "ads_analytics/mediation/MediationPlatform.h"

#include "ads_analytics/mediation/android/MediationPlatformAndroid.h"
#include "ads_analytics/mediation/inert/MediationPlatformEditor.h"

namespace tarsel {

std::shared_ptr<MediationPlatform> MediationPlatform::MakeDefault() {
  if (JavaRuntime::IsAvailable()) return std::make_shared<MediationPlatformAndroid>();
  return std::make_shared<MediationPlatformEditor>();
}

}  // namespace tarsel
