#include "platform/java/JniScope.h"

#include <atomic>
#include <utility>

#include "platform/java/JavaRuntime.h"

namespace tarsel {
namespace {

constexpr jint kLocalReferences = 16;

std::atomic<JavaVM*> javaVm = nullptr;
jclass bridgeClass = nullptr;

// The VM must hear of the end of every thread that was attached to it.
struct Attachment {
  ~Attachment() { javaVm.load()->DetachCurrentThread(); }
};

JNIEnv* EnvOf(JavaVM& vm) {
  void* env = nullptr;
  if (vm.GetEnv(&env, JniScope::kVersion) == JNI_EDETACHED &&
      vm.AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
    thread_local const Attachment attachment;
  }
  return static_cast<JNIEnv*>(env);
}

void ReleaseGlobal(void* reference) {
  if (JNIEnv* env = EnvOf(*javaVm)) env->DeleteGlobalRef(static_cast<jobject>(reference));
}

}  // namespace

bool JniScope::HasVm() { return javaVm != nullptr; }

void JniScope::SetVm(JavaVM* vm) {
  JNIEnv* env = EnvOf(*vm);
  if (!env) throw JavaException("this thread cannot reach the Java VM");
  const jclass found = env->FindClass("com/tarsel/player/NativeBridge");
  if (!found) {
    env->ExceptionClear();
    throw JavaException("the Java side lacks com.tarsel.player.NativeBridge");
  }
  bridgeClass = static_cast<jclass>(env->NewGlobalRef(found));
  env->DeleteLocalRef(found);
  javaVm = vm;
}

JniScope::JniScope() : env_(HasVm() ? EnvOf(*javaVm) : nullptr) {
  if (!env_) throw JavaException("there is no Java side");
  if (env_->PushLocalFrame(kLocalReferences) != JNI_OK) {
    env_->ExceptionClear();
    throw JavaException("the Java side is out of memory");
  }
}

JniScope::~JniScope() { env_->PopLocalFrame(nullptr); }

jclass JniScope::Bridge() { return bridgeClass; }

JavaObject JniScope::Keep(jobject local) const {
  JavaObject object;
  if (local) object.reference_.reset(env_->NewGlobalRef(local), &ReleaseGlobal);
  return object;
}

jobject JniScope::NewArray(std::span<const JavaObject> elements) const {
  const jsize size = static_cast<jsize>(elements.size());
  const jobjectArray array = env_->NewObjectArray(size, env_->GetSuperclass(Bridge()), nullptr);
  ThrowIfFailed();
  for (jsize i = 0; i < size; ++i) env_->SetObjectArrayElement(array, i, Raw(elements[i]));
  return array;
}

void JniScope::ThrowIfFailed() const {
  if (!env_->ExceptionCheck()) return;
  const jthrowable thrown = env_->ExceptionOccurred();
  env_->ExceptionClear();

  // Describing it runs Java code, which may fail in its turn.
  thread_local bool describing = false;
  std::string description = "a Java exception that cannot be described";
  if (!std::exchange(describing, true)) {
    try {
      description = Keep(CallBridge(&JNIEnv::CallStaticObjectMethod, "describe",
                                    "(Ljava/lang/Object;)Ljava/lang/Object;", thrown))
                        .As<std::string>();
    } catch (const JavaException& error) {
      description = error.what();
    }
    describing = false;
  }
  throw JavaException(description);
}

}  // namespace tarsel
