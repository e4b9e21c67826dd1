#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/net/HttpRequest.h"

namespace tarsel {

/// Runs HTTP exchanges alongside the frames, never waiting for the network. It speaks only http and
/// https, verifies certificates and follows no redirect. Main thread only.
class HttpClient {
 public:
  /// Never destroyed, so that quitting does not wait for a request.
  static HttpClient& Instance();

  // Each applies to the requests sent after it is set.
  int maxConnectionsPerServer = 4;
  std::chrono::milliseconds connectTimeout = std::chrono::seconds(20);
  std::chrono::milliseconds requestTimeout = std::chrono::seconds(60);

  /// A request that has already ended only gets its `onEnd`; it never touches the network.
  void Send(std::shared_ptr<HttpRequest> request);

 private:
  class Transfer;

  HttpClient();
  void Poll();
  void AdvanceTransfers();
  void EndTransfers();

  void* multi_ = nullptr;
  std::vector<std::shared_ptr<Transfer>> transfers_;
};

}  // namespace tarsel
