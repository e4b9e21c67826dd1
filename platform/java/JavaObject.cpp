#include "platform/java/JavaObject.h"

#include <vector>

#include "platform/java/JniScope.h"

namespace tarsel {
namespace {

const std::string kObject = "Ljava/lang/Object;";

template <class T>
JavaObject Box(const char* type, T value) {
  const JniScope jni;
  const std::string signature = std::string("(") + type + ")" + kObject;
  return jni.Keep(jni.CallBridge(&JNIEnv::CallStaticObjectMethod, "box", signature, value));
}

JavaObject BoxText(const std::string& text) {
  const JniScope jni;
  const jsize size = static_cast<jsize>(text.size());
  const jbyteArray bytes = jni->NewByteArray(size);
  jni.ThrowIfFailed();
  jni->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
  return Box("[B", bytes);
}

template <class Result>
Result Unbox(const JavaObject& object, Result (JNIEnv::*call)(jclass, jmethodID, ...),
             const char* name, const char* type) {
  return JniScope().CallBridge(call, name, "(" + kObject + ")" + type, JniScope::Raw(object));
}

}  // namespace

JavaObject::JavaObject(bool value) : JavaObject(Box<jboolean>("Z", value)) {}
JavaObject::JavaObject(std::int32_t value) : JavaObject(Box<jint>("I", value)) {}
JavaObject::JavaObject(std::int64_t value) : JavaObject(Box<jlong>("J", value)) {}
JavaObject::JavaObject(float value) : JavaObject(Box<jfloat>("F", value)) {}
JavaObject::JavaObject(double value) : JavaObject(Box<jdouble>("D", value)) {}
JavaObject::JavaObject(const std::string& text) : JavaObject(BoxText(text)) {}

JavaObject JavaObject::Reflect(const char* operation, std::initializer_list<JavaObject> args) {
  std::string signature = "(";
  std::vector<jvalue> values;
  for (const JavaObject& argument : args) {
    signature += kObject;
    values.push_back({.l = JniScope::Raw(argument)});
  }
  const JniScope jni;
  return jni.Keep(jni.CallBridge(&JNIEnv::CallStaticObjectMethodA, operation,
                                 signature + ")" + kObject, values.data()));
}

JavaObject JavaObject::Array(std::initializer_list<JavaObject> elements) {
  const JniScope jni;
  return jni.Keep(jni.NewArray(elements));
}

std::string JavaObject::AsText() const {
  if (IsNull()) return {};
  const JavaObject utf8 = Reflect("asUtf8", {*this});
  const auto bytes = static_cast<jbyteArray>(JniScope::Raw(utf8));
  const JniScope jni;
  const jsize size = jni->GetArrayLength(bytes);
  std::string text(size, '\0');
  jni->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(text.data()));
  return text;
}

bool JavaObject::AsBoolean() const {
  return Unbox(*this, &JNIEnv::CallStaticBooleanMethod, "asBoolean", "Z");
}

std::int64_t JavaObject::AsLong() const {
  return Unbox(*this, &JNIEnv::CallStaticLongMethod, "asLong", "J");
}

double JavaObject::AsDouble() const {
  return Unbox(*this, &JNIEnv::CallStaticDoubleMethod, "asDouble", "D");
}

}  // namespace tarsel
