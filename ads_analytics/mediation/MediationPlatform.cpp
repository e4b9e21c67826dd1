#include "ads_analytics/mediation/MediationPlatform.h"

#include "ads_analytics/mediation/inert/MediationPlatformEditor.h"

namespace tarsel {

std::shared_ptr<MediationPlatform> MediationPlatform::MakeDefault() {
  return std::make_shared<MediationPlatformEditor>();
}

}  // namespace tarsel
