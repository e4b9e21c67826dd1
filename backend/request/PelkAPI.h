#pragma once

#include "backend/Nullable.h"
#include "platform/time/DateTime.h"

namespace tarsel {

/// Base of the records that say where a request goes.
struct PelkAPIOperation {
  std::string method;  ///< "POST"; anything else is sent as GET
  std::string route;   ///< from the "/" after the endpoint
};

/// Base of the request bodies, each of which begins with these three values.
struct PelkAPIInput {
  static DateTime UTC_FROM() { return {1970, 1, 1}; }

  NullableString client_name() const;
  std::string client_version() const;
  /// Milliseconds since `UTC_FROM`, to the nearest (halves to even).
  std::int64_t timestamp() const;
};
BOOST_DESCRIBE_STRUCT(PelkAPIInput, (), (client_name, client_version, timestamp))

/// Base of most replies.
struct PelkAPIOutput {};
BOOST_DESCRIBE_STRUCT(PelkAPIOutput, (), ())

/// The records of one operation. `output` only names the type: each reply is read into a new one.
template <class Operation, class Input, class Output>
struct PelkAPI {
  Operation operation;
  Input input;
  Output output;
};

}  // namespace tarsel
