#pragma once

#include <jni.h>
#include <span>
#include <string>

#include "platform/java/JavaObject.h"

namespace tarsel {

/// The raw JNI under `JavaObject`, for this folder only. While a scope lives its thread is attached
/// to the VM; the local references made meanwhile are released when it ends.
class JniScope {
 public:
  static constexpr jint kVersion = JNI_VERSION_1_6;

  static bool HasVm();
  /// Throws JavaException when the VM lacks the bridge's classes.
  static void SetVm(JavaVM* vm);

  /// Throws JavaException without a VM.
  JniScope();
  JniScope(const JniScope&) = delete;
  JniScope& operator=(const JniScope&) = delete;
  ~JniScope();

  JNIEnv* operator->() const { return env_; }

  static jobject Raw(const JavaObject& object) {
    return static_cast<jobject>(object.reference_.get());
  }
  /// Gives a local reference a life beyond the scope.
  JavaObject Keep(jobject local) const;
  jobject NewArray(std::span<const JavaObject> elements) const;

  /// Calls a static method of NativeBridge through one of JNIEnv's CallStatic...Method functions.
  template <class Call, class... Args>
  auto CallBridge(Call call, const char* name, const std::string& signature, Args... args) const {
    const jmethodID method = env_->GetStaticMethodID(Bridge(), name, signature.c_str());
    ThrowIfFailed();
    const auto result = (env_->*call)(Bridge(), method, args...);
    ThrowIfFailed();
    return result;
  }

  /// Turns a pending Java exception into a JavaException.
  void ThrowIfFailed() const;

 private:
  static jclass Bridge();

  JNIEnv* env_;
};

}  // namespace tarsel
