#pragma once

#include <filesystem>

namespace tarsel {

/// Leaves a backtrace on this machine when the program dies. Nothing is ever sent.
class CrashReporter {
 public:
  static constexpr const char* kFileName = "crash.txt";

  /// From now on a crash replaces the report in `folder`, then takes its usual course.
  static void Enable(const std::filesystem::path& folder);
};

}  // namespace tarsel
