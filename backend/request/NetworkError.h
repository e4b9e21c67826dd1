#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <optional>
#include <string>

namespace tarsel {

enum class ErrorState { Unknown = 0, Error = 1, Aborted = 2, ConnectionTimedOut = 3, TimedOut = 4 };
BOOST_DESCRIBE_ENUM(ErrorState, Unknown, Error, Aborted, ConnectionTimedOut, TimedOut)

struct NetworkError {
  ErrorState state = ErrorState::Unknown;
  int code = 0;  ///< the HTTP status, or 0 without a reply
  std::optional<std::string> message;

  std::string ToString() const;
};

// A request ends in one of these two, on the main thread. Either may be empty.
/// The reply is absent when the server sent none.
template <class Output>
using RequestSuccess = std::function<void(const std::optional<Output>&)>;
using RequestFail = std::function<void(const NetworkError&)>;

}  // namespace tarsel
