#include "platform/java/JavaRuntime.h"

#include "platform/base/Log.h"
#include "platform/java/JniScope.h"

namespace tarsel {

bool JavaRuntime::IsAvailable() { return JniScope::HasVm(); }

void JavaRuntime::Connect(void* vm) { JniScope::SetVm(static_cast<JavaVM*>(vm)); }

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  Guarded([vm] { JavaRuntime::Connect(vm); });
  return JavaRuntime::IsAvailable() ? JniScope::kVersion : JNI_ERR;
}

}  // namespace tarsel
