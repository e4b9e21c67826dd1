#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/java/JavaRuntime.h"

namespace tarsel {

/// A reference to a Java object, or null. It is usable from any thread and released with its last
/// copy. Whatever fails on the Java side is thrown as a JavaException.
class JavaObject {
 public:
  // Implicit, so that plain values can be given as arguments.
  JavaObject(std::nullptr_t = nullptr) {}
  JavaObject(bool value);
  JavaObject(std::int32_t value);
  JavaObject(std::int64_t value);
  JavaObject(float value);
  JavaObject(double value);
  JavaObject(const std::string& text);
  JavaObject(const char* text) : JavaObject(std::string(text)) {}

  bool IsNull() const { return !reference_; }

  /// Unboxes a boolean, a number or a text. A null text is empty.
  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, JavaObject>) {
      return *this;
    } else if constexpr (std::is_same_v<T, std::string>) {
      return AsText();
    } else if constexpr (std::is_same_v<T, bool>) {
      return AsBoolean();
    } else if constexpr (std::is_integral_v<T>) {
      return static_cast<T>(AsLong());
    } else {
      return static_cast<T>(AsDouble());
    }
  }

  /// Calls the public method of that name that takes these arguments.
  template <class Result = JavaObject, class... Args>
  Result Call(const char* method, const Args&... args) const {
    return Reflect("call", {*this, method, Array({args...})}).template As<Result>();
  }

 protected:
  /// Calls a method of NativeBridge whose parameters and result are all of type Object.
  static JavaObject Reflect(const char* operation, std::initializer_list<JavaObject> args);
  static JavaObject Array(std::initializer_list<JavaObject> elements);

 private:
  friend class JniScope;

  std::string AsText() const;
  bool AsBoolean() const;
  std::int64_t AsLong() const;
  double AsDouble() const;

  std::shared_ptr<void> reference_;
};

/// A handle of a Java class.
class JavaClass : public JavaObject {
 public:
  /// `name` is such as "java.util.Map$Entry".
  explicit JavaClass(const char* name) : JavaObject(Reflect("findClass", {name})) {}

  template <class... Args>
  JavaObject New(const Args&... args) const {
    return Reflect("construct", {*this, Array({args...})});
  }
  template <class Result = JavaObject, class... Args>
  Result CallStatic(const char* method, const Args&... args) const {
    return Reflect("callStatic", {*this, method, Array({args...})}).template As<Result>();
  }
  template <class Result = JavaObject>
  Result GetStatic(const char* field) const {
    return Reflect("getStatic", {*this, field}).template As<Result>();
  }
};

}  // namespace tarsel
