/*
 * Configures the backend when the scene starts, then reports a fixed score for the configured
 * login event and logs the reply or the failure.
 */
#include "devtools/demos/LoginDemo.h"

#include "backend/Client.h"
#include "devtools/demos/DemoConfig.h"
#include "devtools/demos/DemoLog.h"

namespace tarsel {

TARSEL_COMPONENT(LoginDemo);

void LoginDemo::Start() {
  DemoConfig::ConfigureBackend("iOS_Grobel");
  Client::UpdateUserScoreInGameEvent(DemoConfig::Current().LoginEventId, "901", "232",
                                     LogReply("=======Success: "), LogFailure);
}

}  // namespace tarsel
