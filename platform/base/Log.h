#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace tarsel {

/// `Exception` marks a failure that nobody handled; tests fail on it.
enum class LogLevel { Info, Warning, Error, Exception };

/// The program's log: standard error, plus any sinks. Usable from every thread.
class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  static void Exception(const std::exception& error) { Write(LogLevel::Exception, error.what()); }
  static void Write(LogLevel level, const std::string& message);

  /// A sink is called on the thread that logs, one line at a time. Returns its id.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

/// Runs a callback; an exception is logged instead of ending the frame.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    std::forward<Callback>(callback)();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

}  // namespace tarsel
