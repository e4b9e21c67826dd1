/*
 * Sends one exchange for the records of a derived class, which supplies operation, body and reply
 * reader through virtual methods. `Send` either fails the request offline or passes path, body and
 * callbacks to the shared `NetworkManager`. What it passes on are copies, so the exchange does not
 * depend on this object. The kept request serves only `Abort`.
 */
#include "backend/request/PelkClientRequestBase.h"

#include <stdexcept>

#include "backend/request/NetworkExtensions.h"
#include "backend/request/PelkAPIBaseHelper.h"
#include "backend/request/SecretMask.h"
#include "platform/base/Log.h"
#include "platform/host/Host.h"
#include "platform/json/JsonValue.h"

namespace tarsel {

// Does nothing before the first send.
void PelkClientRequestBase::Abort() {
  if (m_InternalRequest) m_InternalRequest->Abort();
}

const std::string& PelkClientRequestBase::apiDomain() {
  return Host::Current().IsDevelopmentBuild() ? PelkAPIBaseHelper::pelk_domain_development
                                              : PelkAPIBaseHelper::pelk_domain_production;
}

void PelkClientRequestBase::RequireClientName() {
  if (!PelkAPIBaseHelper::pelk_client_name) {
    throw std::logic_error("PelkNewwork: Client Name must be configured");
  }
}

// Each send replaces the kept request, so `Abort` reaches only the latest one.
void PelkClientRequestBase::Send() {
  if (apiDomain().empty() || NetworkExtensions::SAND_HASH.empty()) {
    m_InternalRequest = NetworkManager::Instance().FailOffline(OnFailHandler);
  } else {
    m_InternalRequest = Operation().method == "POST" ? PostRequst() : GetRequst();
  }
}

// Runs in the constructor, before `RequireClientName` has checked anything, so a missing name must
// be tolerated here. The headers belong to the shared manager and apply to the later requests of
// other objects too.
void PelkClientRequestBase::configHttpHeader() {
  NetworkManager::Instance().ConfigHTTPHeader(
      HttpHeaders{{"Content-Type", "application/json"},
                  {"Client-Name", PelkAPIBaseHelper::pelk_client_name.value_or("")},
                  {"Client-Version", Host::Current().AppVersion()}});
}

std::shared_ptr<HttpRequest> PelkClientRequestBase::PostRequst() const {
  // Built once, because the input's time stamp reads the clock: a second `Body()` could differ
  // from the text given to `Encrpt`.
  const std::string body = Body();
  return NetworkManager::Instance().Post(NetworkExtensions::Encrpt(path(), body), body,
                                         m_BuildRequestSuccessHandler(), OnFailHandler);
}

std::shared_ptr<HttpRequest> PelkClientRequestBase::GetRequst() const {
  return NetworkManager::Instance().Get(path(), m_BuildRequestSuccessHandler(), OnFailHandler);
}

NetworkManager::TextCallback PelkClientRequestBase::m_BuildRequestSuccessHandler() const {
  const ReplyReader read = MakeReplyReader();
  if (!read) return {};
  // Captures copies and never `this`, which may be gone when the reply comes.
  return [read, onFail = OnFailHandler, path = path()](const HttpResponse& response) {
    std::function<void()> deliver;
    try {
      deliver = read(response.body);
    } catch (const JsonError& error) {
      Log::Error("[PelkClientRe]Parse Response Json Data Error : {}\n {}\n {}", MaskSecrets(path),
                 MaskSecrets(response.body), error.what());
      const std::string message = fmt::format("Unreadable Reply! {}", error.what());
      if (onFail) onFail({ErrorState::Error, response.status, message});
      return;
    }
    // Outside the `try`, so that a JsonError thrown by the caller's own callback is not reported
    // as an unreadable reply.
    deliver();
  };
}

}  // namespace tarsel
