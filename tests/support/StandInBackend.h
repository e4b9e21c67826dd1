#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/Driver.h"

namespace tarsel {

/// A backend on a free loopback port, with the game's configuration and salt pointed at it. A
/// request with wrong headers or a wrong signature fails the test.
class StandInBackend {
 public:
  struct Request {
    std::string line;  ///< method and route as sent, without the signature: "POST /user/u1"
    std::string body;
    std::string clientName;
  };
  struct Reply {
    std::string body = "{}";
    int status = 200;
    std::chrono::milliseconds delay{0};
  };

  static constexpr const char* kSalt = "0123456789abcdef0123456789abcdef";

  StandInBackend();
  ~StandInBackend();

  std::string Url() const;
  /// The answer to every request from now on.
  void Answer(Reply reply);
  std::vector<Request> Requests() const;
  /// The most requests that were being answered at one time.
  int PeakLoad() const;

 private:
  class Server;
  std::unique_ptr<Server> server_;
};

/// Runs frames until the condition holds, leaving real time for sockets and threads. Throws when it
/// does not come.
void AwaitNetwork(Driver& driver, const std::function<bool()>& condition);

}  // namespace tarsel
