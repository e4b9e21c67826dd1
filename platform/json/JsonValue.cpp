/*
 * Turns JSON text into a tree of values and back. Parse lets the nlohmann parser build its own
 * tree, which Convert copies into JsonValue nodes, while Dump walks the nodes and appends to one
 * string. The kind of a value is whichever alternative its variant holds, so the typed readers ask
 * the variant and throw through Expect when it holds another. Integers and doubles stay separate
 * kinds: a signed 64-bit integer keeps its exact value, and a double is written so that it reads
 * back as a double.
 */
#include "platform/json/JsonValue.h"

#include <fmt/format.h>
#include <utf8cpp/utf8.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

namespace tarsel {
namespace {

// Trees are walked recursively, so a hostile text must not choose the depth.
constexpr int kMaxDepth = 100;
// Up to here a double holds every integer exactly.
constexpr double kMaxExactInteger = 9007199254740992.0;

JsonValue Convert(const nlohmann::ordered_json& source) {
  if (source.is_object()) {
    // Starts from an empty object, not a default value, so that {} does not turn into null.
    JsonValue object{JsonValue::Object{}};
    for (auto it = source.begin(); it != source.end(); ++it) {
      object.Add(it.key(), Convert(*it));
    }
    return object;
  }
  if (source.is_array()) {
    JsonValue array{JsonValue::Array{}};
    for (const auto& element : source) array.Add(Convert(element));
    return array;
  }
  if (source.is_boolean()) return JsonValue(source.get<bool>());
  if (source.is_string()) return JsonValue(source.get<std::string>());
  if (source.is_null()) return {};
  // 18446744073709551615 does not fit a signed 64-bit integer, so it becomes a double of about
  // 1.8e19 instead of wrapping to -1.
  const bool isHuge =
      source.is_number_unsigned() && !std::in_range<std::int64_t>(source.get<std::uint64_t>());
  if (source.is_number_float() || isHuge) return JsonValue(source.get<double>());
  return JsonValue(source.get<std::int64_t>());
}

void AppendEscaped(std::string& text, const std::string& value) {
  constexpr std::string_view kEscaped = "\"\\\b\t\n\f\r";
  // Matches kEscaped by position: a tab is found at index 3 and written as a backslash and a t.
  constexpr std::string_view kEscapes = "\"\\btnfr";
  // The padding makes a sequence cut off at the end an ordinary invalid one.
  std::string valid = utf8::replace_invalid(value + ' ');
  valid.pop_back();

  for (const char c : valid) {
    if (const size_t index = kEscaped.find(c); index != std::string_view::npos) {
      text += {'\\', kEscapes[index]};
    } else if (static_cast<unsigned char>(c) < ' ') {
      text += fmt::format("\\u{:04x}", static_cast<int>(c));
    } else {
      text += c;
    }
  }
}

void AppendQuoted(std::string& text, const std::string& value) {
  // Nearly all of a save is keys, which need no care.
  const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
  text += '"';
  if (std::ranges::all_of(value, isPlain)) {
    text += value;
  } else {
    AppendEscaped(text, value);
  }
  text += '"';
}

double ShortestDecimal(float value) {
  // Widening 0.2f directly gives about 0.200000003; its shortest text, "0.2", read as a double
  // gives 0.2.
  const std::string text = fmt::to_string(value);
  double widened = 0;
  std::from_chars(text.data(), text.data() + text.size(), widened);
  return widened;
}

// Without a point or an exponent the reader would take the text for an integer, and -0 for 0.
void AppendDouble(std::string& text, double number) {
  // Only the text from here on is searched, since a point in an earlier number must not count.
  const size_t start = text.size();
  text += fmt::to_string(std::isfinite(number) ? number : 0.0);
  if (text.find_first_of(".e", start) == std::string::npos) text += ".0";
}

// Takes the result of std::get_if, which is null when the variant holds another kind. The
// reference points into the value itself and lasts until that value is changed or destroyed.
template <class T>
const T& Expect(const T* value, std::string_view kind) {
  if (!value) throw JsonError(fmt::format("expected {}", kind));
  return *value;
}

}  // namespace

// The special members are defined here, where Member is complete; inside the class it is only
// declared.
JsonValue::JsonValue() = default;
JsonValue::JsonValue(bool value) : value_(value) {}
JsonValue::JsonValue(std::int64_t value) : value_(value) {}
JsonValue::JsonValue(float value) : value_(ShortestDecimal(value)) {}
JsonValue::JsonValue(double value) : value_(value) {}
JsonValue::JsonValue(std::string value) : value_(std::move(value)) {}
JsonValue::JsonValue(Array value) : value_(std::move(value)) {}
JsonValue::JsonValue(Object value) : value_(std::move(value)) {}
JsonValue::JsonValue(const JsonValue&) = default;
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue&) = default;
JsonValue& JsonValue::operator=(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;

JsonValue JsonValue::Parse(std::string_view text) {
  using Source = nlohmann::ordered_json;
  // Runs while the parser reads, so a deep text stops before Convert recurses into it. The
  // JsonError is none of the types caught below and reaches the caller unchanged.
  const auto limitDepth = [](int depth, Source::parse_event_t, Source&) {
    if (depth > kMaxDepth) throw JsonError("JSON is nested too deeply");
    return true;
  };
  try {
    return Convert(Source::parse(text, limitDepth));
  } catch (const Source::parse_error& error) {
    // The parser's own message is dropped because it repeats the last token read.
    throw JsonError(fmt::format("invalid JSON at byte {}", error.byte));
  } catch (const Source::out_of_range&) {
    // For example 1e999, which no double can hold.
    throw JsonError("a JSON number is out of range");
  }
}

std::string JsonValue::Dump() const {
  std::string text;
  AppendTo(text);
  return text;
}

void JsonValue::AppendTo(std::string& text) const {
  if (const auto* object = std::get_if<Object>(&value_)) {
    text += '{';
    for (const Member& member : *object) {
      if (&member != &object->front()) text += ',';
      AppendQuoted(text, member.key);
      text += ':';
      member.value.AppendTo(text);
    }
    text += '}';
  } else if (const auto* array = std::get_if<Array>(&value_)) {
    text += '[';
    for (const JsonValue& element : *array) {
      if (&element != &array->front()) text += ',';
      element.AppendTo(text);
    }
    text += ']';
  } else if (const auto* string = std::get_if<std::string>(&value_)) {
    AppendQuoted(text, *string);
  } else if (const auto* number = std::get_if<double>(&value_)) {
    AppendDouble(text, *number);
  } else if (const auto* integer = std::get_if<std::int64_t>(&value_)) {
    text += fmt::format_int(*integer).c_str();
  } else {
    // Only null and bool are left here, so AsBool cannot throw.
    text += IsNull() ? "null" : AsBool() ? "true" : "false";
  }
}

bool JsonValue::AsBool() const { return Expect(std::get_if<bool>(&value_), "true or false"); }

std::int64_t JsonValue::AsInteger() const {
  const auto* number = std::get_if<double>(&value_);
  // A whole double counts as an integer: 1e3 gives 1000, while 2.5 falls through and throws. NaN
  // fails the first comparison and infinity the second, so the cast stays in range.
  if (number && std::trunc(*number) == *number && std::abs(*number) <= kMaxExactInteger) {
    return static_cast<std::int64_t>(*number);
  }
  return Expect(std::get_if<std::int64_t>(&value_), "an integer");
}

double JsonValue::AsNumber() const {
  if (const auto* integer = std::get_if<std::int64_t>(&value_)) return *integer;
  return Expect(std::get_if<double>(&value_), "a number");
}

const std::string& JsonValue::AsString() const {
  return Expect(std::get_if<std::string>(&value_), "a text");
}

const JsonValue::Array& JsonValue::AsArray() const {
  return Expect(std::get_if<Array>(&value_), "an array");
}

const JsonValue::Object& JsonValue::AsObject() const {
  return Expect(std::get_if<Object>(&value_), "an object");
}

const JsonValue* JsonValue::Find(std::string_view key) const {
  // A linear search in which the first match wins, as Add does not look for duplicates. The
  // pointer leads into the vector, so a later Add to this object may invalidate it.
  for (const Member& member : AsObject()) {
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

void JsonValue::Add(std::string_view key, JsonValue value) {
  // The value must already hold an object: for any other kind, null included, std::get throws
  // std::bad_variant_access, not JsonError.
  std::get<Object>(value_).push_back({std::string(key), std::move(value)});
}

void JsonValue::Add(JsonValue value) { std::get<Array>(value_).push_back(std::move(value)); }

}  // namespace tarsel
