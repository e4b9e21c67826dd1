#include "backend/request/NetworkManager.h"

#include <algorithm>

#include "backend/request/SecretMask.h"
#include "platform/base/Log.h"
#include "platform/host/Host.h"
#include "platform/json/EnumName.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Uri.h"

namespace tarsel {
namespace {

using State = HttpRequest::State;

constexpr int kNotModified = 304;

bool LogsTraffic() { return Host::Current().IsDevelopmentBuild(); }

const char* MethodName(const HttpRequest& request) {
  return request.method == HttpRequest::Method::Post ? "Post" : "Get";
}

bool Succeeded(const HttpRequest& request) {
  const int status = request.response.status;
  return request.state == State::Finished && (status / 100 == 2 || status == kNotModified);
}

std::string StatusText(const HttpRequest& request) {
  if (request.state != State::Finished) return {};
  return fmt::format("{}-{}", request.response.status, MaskSecrets(request.response.statusMessage));
}

NetworkError ErrorOf(const HttpRequest& request) {
  switch (request.state) {
    case State::Finished:
      return {ErrorState::Error, request.response.status, request.response.statusMessage};
    case State::Error:
      return {ErrorState::Error, 0, "Request Error! " + request.error};
    case State::Aborted:
      return {ErrorState::Aborted, 0, "Request Aborted!"};
    case State::ConnectionTimedOut:
      return {ErrorState::ConnectionTimedOut, 0, "Connection Timed Out!"};
    case State::TimedOut:
      return {ErrorState::TimedOut, 0, "Request Timed Out!"};
    default:
      return {};
  }
}

}  // namespace

NetworkManager::NetworkManager() {
  HttpClient& client = HttpClient::Instance();
  client.maxConnectionsPerServer =
      std::max<int>(client.maxConnectionsPerServer, NetworkConst::MaxConnectionPerServer);
  client.requestTimeout = NetworkConst::RequestTimeout;
  client.connectTimeout = NetworkConst::ConnectionTimeout;
}

void NetworkManager::ConfigHTTPHeader(std::optional<HttpHeaders> header) {
  if (header) _HttpHeaders = std::move(*header);
}

std::shared_ptr<HttpRequest> NetworkManager::Post(const std::string& uri, const std::string& body,
                                                  TextCallback onSuccess, RequestFail onFail) {
  return m_SendRequest({.method = HttpRequest::Method::Post, .uri = uri, .body = body},
                       std::move(onSuccess), std::move(onFail));
}

std::shared_ptr<HttpRequest> NetworkManager::Get(const std::string& uri, TextCallback onSuccess,
                                                 RequestFail onFail) {
  return m_SendRequest({.uri = uri}, std::move(onSuccess), std::move(onFail));
}

std::shared_ptr<HttpRequest> NetworkManager::FailOffline(RequestFail onFail) {
  const auto request = std::make_shared<HttpRequest>();
  request->state = State::Error;
  request->error = "No backend is configured";
  request->onEnd = [onFail = std::move(onFail)](const HttpRequest& ended) {
    // Playing offline is normal, so this is no error in the log.
    if (LogsTraffic()) Log::Info("{}", ended.error);
    if (onFail) onFail(ErrorOf(ended));
  };
  HttpClient::Instance().Send(request);
  return request;
}

std::shared_ptr<HttpRequest> NetworkManager::m_SendRequest(HttpRequest request,
                                                           TextCallback onSuccess,
                                                           RequestFail onFail) {
  const std::string tag = std::to_string(++lastRequestId);
  m_AddHttpHeader(request);
  request.onEnd = [onSuccess = std::move(onSuccess), onFail = std::move(onFail),
                   tag](const HttpRequest& ended) {
    HandleTextCallback(ended, onSuccess, onFail, tag);
  };
  const auto sent = std::make_shared<HttpRequest>(std::move(request));
  HttpClient::Instance().Send(sent);
  if (LogsTraffic()) {
    Log::Info("Request Did Send({} {}): {} \n {}", tag, MethodName(*sent), MaskSecrets(sent->uri),
              MaskSecrets(sent->body));
  }
  return sent;
}

void NetworkManager::m_AddHttpHeader(HttpRequest& request) const {
  request.headers.insert(_HttpHeaders.begin(), _HttpHeaders.end());
}

void NetworkManager::HandleTextCallback(const HttpRequest& request,
                                        const TextCallback& successCallback,
                                        const RequestFail& failCallback,
                                        const std::string& requestTag) {
  if (!Succeeded(request)) return HandleFailRequest(request, failCallback, requestTag);
  if (LogsTraffic()) {
    Log::Info("Request Did Succeed({} {}) {} : \n {}", requestTag, MethodName(request),
              MaskSecrets(request.uri), MaskSecrets(request.response.body));
  }
  if (successCallback) successCallback(request.response);
}

void NetworkManager::HandleFailRequest(const HttpRequest& request, const RequestFail& failCallback,
                                       const std::string& requestTag) {
  if (LogsTraffic()) {
    Log::Error("Request Did Fail({} {}) {} {} \n {}", requestTag, MethodName(request),
               MaskSecrets(request.uri), EnumName(request.state), StatusText(request));
  }
  if (!failCallback) return;

  const NetworkError error = ErrorOf(request);
  if (request.state == State::Finished) {
    Log::Error("Request Finished But Fail {} {}", WithoutQuery(request.uri), StatusText(request));
  } else if (request.state == State::Error) {
    Log::Error("Request Error {} {}", WithoutQuery(request.uri), *error.message);
  }
  failCallback(error);
}

}  // namespace tarsel
