/*
 * Creates the main-thread dispatcher before the platform's SDK object, so that work queued by SDK
 * callbacks has a component to run it.
 */
#include "ads_analytics/mediation/MediationSdk.h"

#include "ads_analytics/mediation/MediationMainThreadDispatcher.h"
#include "ads_analytics/mediation/MediationPlatform.h"

namespace tarsel {

MediationSdk::MediationSdk() {
  MediationMainThreadDispatcher::Instance().Active();
  _sdk = MediationPlatform::Current().MakeSdk();
}

}  // namespace tarsel
