#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <map>
#include <string>

namespace tarsel {

using HttpHeaders = std::map<std::string, std::string>;

struct HttpResponse {
  int status = 0;
  std::string statusMessage;
  std::string body;
};

/// One HTTP exchange. Its sender fills the first part, `HttpClient` the outcome.
struct HttpRequest {
  enum class Method { Get, Post };
  enum class State { Running, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };
  BOOST_DESCRIBE_NESTED_ENUM(State, Running, Finished, Error, Aborted, ConnectionTimedOut, TimedOut)

  Method method = Method::Get;
  std::string uri;
  HttpHeaders headers;
  std::string body;
  /// Called once, at the start of a frame after the exchange has ended.
  std::function<void(const HttpRequest&)> onEnd;

  State state = State::Running;
  HttpResponse response;  ///< when Finished, whatever the status
  std::string error;      ///< when Error

  /// Does nothing once the exchange has ended.
  void Abort() {
    if (state == State::Running) state = State::Aborted;
  }
};

}  // namespace tarsel
