#include "platform/java/JavaProxy.h"

#include <iterator>
#include <tuple>

#include "platform/java/JniScope.h"

namespace tarsel {
namespace {

void RunCallback(const JavaCallbacks& callbacks, jstring method, jobjectArray args) {
  const JniScope jni;
  const auto callback = callbacks.find(jni.Keep(method).As<std::string>());
  if (callback == callbacks.end()) return;

  JavaArguments arguments;
  for (jsize i = 0; i < jni->GetArrayLength(args); ++i) {
    const jobject argument = jni->GetObjectArrayElement(args, i);
    arguments.push_back(jni.Keep(argument));
    jni->DeleteLocalRef(argument);
  }
  callback->second(arguments);
}

/// Java holds the callbacks' address as a number.
JavaCallbacks* CallbacksAt(jlong address) {
  return reinterpret_cast<JavaCallbacks*>(address);  // NOLINT(performance-no-int-to-ptr)
}

// A C++ exception must not unwind through Java frames, so its text is returned instead.
jobject Dispatch(JNIEnv* env, jobject, jlong callbacks, jstring method, jobjectArray args) {
  try {
    RunCallback(*CallbacksAt(callbacks), method, args);
    return nullptr;
  } catch (const std::exception& error) {
    return env->NewLocalRef(JniScope::Raw(error.what()));
  }
}

void Release(JNIEnv*, jclass, jlong callbacks) { delete CallbacksAt(callbacks); }

JavaClass LinkedProxyClass() {
  const JNINativeMethod natives[] = {
      {const_cast<char*>("dispatch"),
       const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/String;"),
       reinterpret_cast<void*>(&Dispatch)},
      {const_cast<char*>("release"), const_cast<char*>("(J)V"), reinterpret_cast<void*>(&Release)}};
  const JavaClass type("com.tarsel.player.NativeProxy");
  const JniScope jni;
  jni->RegisterNatives(static_cast<jclass>(JniScope::Raw(type)), natives, std::size(natives));
  jni.ThrowIfFailed();
  return type;
}

}  // namespace

JavaObject MakeJavaProxy(const char* interfaceName, JavaCallbacks callbacks) {
  // Never destroyed: Java threads may outlive this program's statics.
  static const JavaClass* const proxyClass = new JavaClass(LinkedProxyClass());
  auto owned = std::make_unique<JavaCallbacks>(std::move(callbacks));
  const JavaObject proxy = proxyClass->CallStatic("create", JavaClass(interfaceName),
                                                  reinterpret_cast<std::int64_t>(owned.get()));
  std::ignore = owned.release();  // the proxy owns them now
  return proxy;
}

}  // namespace tarsel
