#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarsel {

/// Text that is not JSON, or a value that does not fit the member it is read into.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Any JSON value; null by default. An object keeps its keys in the order they came.
class JsonValue {
 public:
  struct Member;
  using Array = std::vector<JsonValue>;
  using Object = std::vector<Member>;

  JsonValue();
  explicit JsonValue(bool value);
  explicit JsonValue(std::int64_t value);
  /// Takes the shortest decimal that reads back as `value`, so that 0.2f is written as 0.2.
  explicit JsonValue(float value);
  explicit JsonValue(double value);
  explicit JsonValue(std::string value);
  explicit JsonValue(const char* value) : JsonValue(std::string(value)) {}
  explicit JsonValue(Array value);
  explicit JsonValue(Object value);
  JsonValue(const JsonValue&);
  JsonValue(JsonValue&&) noexcept;
  JsonValue& operator=(const JsonValue&);
  JsonValue& operator=(JsonValue&&) noexcept;
  ~JsonValue();

  /// Throws JsonError. The message gives the place but never quotes the text, which may be secret.
  static JsonValue Parse(std::string_view text);
  /// Without whitespace. `Parse` can always read it: broken UTF-8 is replaced, and a number that
  /// is not finite becomes 0.
  std::string Dump() const;

  bool IsNull() const { return value_.index() == 0; }
  // Each throws JsonError for a value of another kind.
  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  const Object& AsObject() const;

  /// The value under `key` of an object; no pointer when there is none.
  const JsonValue* Find(std::string_view key) const;
  /// Adds a member to the end of an object.
  void Add(std::string_view key, JsonValue value);
  /// Adds an element to the end of an array.
  void Add(JsonValue value);

 private:
  void AppendTo(std::string& text) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

struct JsonValue::Member {
  std::string key;
  JsonValue value;
};

}  // namespace tarsel
