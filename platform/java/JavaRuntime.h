#pragma once

#include <stdexcept>

namespace tarsel {

/// A Java exception, a missing class or method, or a call made without a Java side.
class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The host's Java VM. The game never starts one: a phone hands its own over in `JNI_OnLoad`.
class JavaRuntime {
 public:
  static bool IsAvailable();
  /// Takes a `JavaVM*`, before the game starts, on a thread that sees the app's classes.
  static void Connect(void* vm);
};

}  // namespace tarsel
