/*
 * Sends one GET request on start and logs the UTC time from the reply, or nothing if there is
 * none. OnCreate configures the backend, which has to happen before Start sends.
 */
#include "devtools/demos/Demo.h"

#include "backend/request/PelkClientRequest.h"
#include "devtools/demos/DemoConfig.h"
#include "platform/base/Log.h"

namespace tarsel {

TARSEL_COMPONENT(Demo);

ReportClickOperation::ReportClickOperation()
    : PelkAPIOperation{"GET", "/tbc/sync_time/" + DemoConfig::Current().SyncTimeSuffix} {}

void Demo::OnCreate() { DemoConfig::ConfigureBackend("iOS_Fosket"); }

void Demo::Start() {
  PelkClientRequest<ReportClickOperation, ReportClickInput, ReportClickOutput> request;
  request.Request([](const std::optional<ReportClickOutput>& reply) {
    if (reply) Log::Info("returned utc time: {}", reply->utc_time);
  });
}

}  // namespace tarsel
