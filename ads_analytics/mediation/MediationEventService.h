/*
 * Turns event parameters into JSON text and passes them to the event service of the platform that
 * is current when the facade is constructed; a later change of platform does not reach it.
 */
#pragma once

#include "ads_analytics/mediation/MediationPlatform.h"
#include "ads_analytics/mediation/MediationSingleton.h"

namespace tarsel {

/// The SDK's upload queue of behaviour events.
class MediationEventService : public MediationSingleton<MediationEventService> {
 public:
  void TrackBehaviourEvent(const std::string& eventName, const EventParameters& parameters = {}) {
    _eventService->TrackBehaviourEvent(eventName, parameters.ToJson());
  }
  void Flush() { _eventService->Flush(); }

 private:
  std::shared_ptr<IMediationEventService> _eventService =
      MediationPlatform::Current().MakeEventService();
};

}  // namespace tarsel
