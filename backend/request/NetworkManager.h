#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "backend/request/NetworkError.h"
#include "core/Singleton.h"
#include "platform/net/HttpRequest.h"

namespace tarsel {

struct NetworkConst {
  static constexpr std::uint8_t MaxConnectionPerServer = 6;
  static constexpr std::chrono::seconds RequestTimeout{15};
  static constexpr std::chrono::seconds ConnectionTimeout{10};
};

/// The transport: adds the shared headers, logs, and turns every failure into a `NetworkError`.
/// Nothing is retried. Main thread only.
class NetworkManager : public Singleton<NetworkManager> {
 public:
  using TextCallback = std::function<void(const HttpResponse&)>;

  NetworkManager();

  /// Replaces the headers of the requests to come; none changes nothing.
  void ConfigHTTPHeader(std::optional<HttpHeaders> header);

  std::shared_ptr<HttpRequest> Post(const std::string& uri, const std::string& body,
                                    TextCallback onSuccess, RequestFail onFail);
  std::shared_ptr<HttpRequest> Get(const std::string& uri, TextCallback onSuccess,
                                   RequestFail onFail);
  /// Stands in for a request while no backend is configured: it fails in the next frame.
  std::shared_ptr<HttpRequest> FailOffline(RequestFail onFail);

 private:
  std::shared_ptr<HttpRequest> m_SendRequest(HttpRequest request, TextCallback onSuccess,
                                             RequestFail onFail);
  void m_AddHttpHeader(HttpRequest& request) const;
  static void HandleTextCallback(const HttpRequest& request, const TextCallback& successCallback,
                                 const RequestFail& failCallback, const std::string& requestTag);
  static void HandleFailRequest(const HttpRequest& request, const RequestFail& failCallback,
                                const std::string& requestTag);

  HttpHeaders _HttpHeaders;
  std::int64_t lastRequestId = 0;
};

}  // namespace tarsel
