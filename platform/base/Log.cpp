/*
 * Writes each line to standard error and then to the sinks in order of their ids, all under one
 * lock, so lines from different threads do not mix.
 */
#include "platform/base/Log.h"

#include <array>
#include <cstdio>
#include <map>
#include <mutex>

namespace tarsel {
namespace {

struct Sinks {
  // Recursive, so that a sink may call back into the log on its own thread without deadlock.
  std::recursive_mutex mutex;
  std::map<int, Log::Sink> byId;
  int lastId = 0;
};

// Never destroyed: other threads may still log while the process ends.
Sinks& TheSinks() {
  static auto* sinks = new Sinks;
  return *sinks;
}

}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
  static constexpr std::array kLabels{"info", "warning", "error", "exception"};
  const std::scoped_lock lock(TheSinks().mutex);
  // The labels are indexed by the enum's value and must keep the order of LogLevel.
  std::fprintf(stderr, "[%s] %s\n", kLabels.at(static_cast<size_t>(level)), message.c_str());
  for (const auto& [id, sink] : TheSinks().byId) sink(level, message);
}

int Log::AddSink(Sink sink) {
  Sinks& sinks = TheSinks();
  const std::scoped_lock lock(sinks.mutex);
  sinks.byId.emplace(++sinks.lastId, std::move(sink));
  return sinks.lastId;
}

void Log::RemoveSink(int id) {
  const std::scoped_lock lock(TheSinks().mutex);
  TheSinks().byId.erase(id);
}

}  // namespace tarsel
