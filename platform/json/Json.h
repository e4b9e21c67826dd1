#pragma once

// Maps records to JSON and back by the members listed in their BOOST_DESCRIBE_STRUCT.
//
// A listed const member function is a read-only property: properties are written before fields and
// ignored on reading. Enumerations are integers, a DateTime is its saved text, an empty optional or
// pointer is null. On reading, unknown keys are skipped and a member without a key keeps its
// initial value. So does one given as null, except that null empties an optional and is an error
// for a number or a boolean.

#include <boost/describe.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/json/JsonValue.h"
#include "platform/resources/Resources.h"
#include "platform/time/DateTime.h"

namespace tarsel {
namespace json_detail {

template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;
template <class T>
constexpr bool kIsShared = false;
template <class T>
constexpr bool kIsShared<std::shared_ptr<T>> = true;

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept FixedArray = requires { std::tuple_size<T>::value; };

inline constexpr unsigned kListed = boost::describe::mod_public | boost::describe::mod_inherited;
template <class T>
using FieldsOf = boost::describe::describe_members<T, kListed>;
template <class T>
using PropertiesOf = boost::describe::describe_members<T, kListed | boost::describe::mod_function>;

template <class T>
JsonValue Write(const T& value);
template <class T>
void Read(const JsonValue& json, T& value);

template <class T, template <class...> class List, class... Property, class... Field>
JsonValue WriteRecord([[maybe_unused]] const T& record, List<Property...>, List<Field...>) {
  JsonValue::Object members;
  members.reserve(sizeof...(Property) + sizeof...(Field));
  (members.push_back({Property::name, Write((record.*Property::pointer)())}), ...);
  (members.push_back({Field::name, Write(record.*Field::pointer)}), ...);
  return JsonValue(std::move(members));
}

template <class T>
JsonValue Write(const T& value) {
  if constexpr (std::is_same_v<T, JsonValue>) {
    return value;
  } else if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T> ||
                       std::is_same_v<T, std::string>) {
    return JsonValue(value);
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return JsonValue(static_cast<std::int64_t>(value));
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return JsonValue(value.ToString());
  } else if constexpr (kIsOptional<T> || kIsShared<T>) {
    return value ? Write(*value) : JsonValue();
  } else if constexpr (Record<T>) {
    return WriteRecord(value, PropertiesOf<T>(), FieldsOf<T>());
  } else if constexpr (Map<T>) {
    JsonValue object{JsonValue::Object{}};
    for (const auto& [key, element] : value) object.Add(key, Write(element));
    return object;
  } else {
    JsonValue::Array elements;
    elements.reserve(value.size());
    for (const auto& element : value) elements.push_back(Write<typename T::value_type>(element));
    return JsonValue(std::move(elements));
  }
}

template <class T>
void ReadField(const JsonValue& object, const char* name, T& field) {
  try {
    if (const JsonValue* json = object.Find(name)) Read(*json, field);
  } catch (const JsonError& error) {
    throw JsonError(std::string(name) + ": " + error.what());
  }
}

template <class T, template <class...> class List, class... Field>
T ReadRecord(const JsonValue& object, List<Field...>) {
  object.AsObject();
  T record{};
  (ReadField(object, Field::name, record.*Field::pointer), ...);
  return record;
}

template <class T>
T ReadNumber(const JsonValue& json) {
  if constexpr (std::is_same_v<T, bool>) {
    return json.AsBool();
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(ReadNumber<std::underlying_type_t<T>>(json));
  } else if constexpr (std::is_integral_v<T>) {
    if (!std::in_range<T>(json.AsInteger())) throw JsonError("integer out of range");
    return static_cast<T>(json.AsInteger());
  } else {
    const T number = static_cast<T>(json.AsNumber());
    if (number > std::numeric_limits<T>::max() || number < std::numeric_limits<T>::lowest()) {
      throw JsonError("number out of range");
    }
    return number;
  }
}

template <class T>
T ReadCollection(const JsonValue& json) {
  T result{};
  if constexpr (Map<T>) {
    for (const auto& member : json.AsObject()) Read(member.value, result[member.key]);
  } else if constexpr (FixedArray<T>) {
    if (json.AsArray().size() != result.size()) throw JsonError("wrong number of elements");
    for (size_t i = 0; i < result.size(); ++i) Read(json.AsArray()[i], result[i]);
  } else {
    for (const JsonValue& item : json.AsArray()) {
      // Nobody who walks a list of shared records expects a hole in it.
      if (kIsShared<typename T::value_type> && item.IsNull()) continue;
      typename T::value_type element{};
      Read(item, element);
      result.insert(result.end(), std::move(element));
    }
  }
  return result;
}

template <class T>
void Read(const JsonValue& json, T& value) {
  if constexpr (std::is_same_v<T, JsonValue>) {
    value = json;
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    value = ReadNumber<T>(json);
  } else if (json.IsNull()) {
    if constexpr (kIsOptional<T>) value.reset();
  } else if constexpr (kIsOptional<T>) {
    Read(json, value.emplace(typename T::value_type{}));
  } else if constexpr (kIsShared<T>) {
    value = std::make_shared<typename T::element_type>();
    Read(json, *value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = json.AsString();
  } else if constexpr (std::is_same_v<T, DateTime>) {
    const std::optional<DateTime> time = DateTime::TryParse(json.AsString());
    if (!time) throw JsonError("expected a date and time");
    value = *time;
  } else if constexpr (Record<T>) {
    value = ReadRecord<T>(json, FieldsOf<T>());
  } else {
    value = ReadCollection<T>(json);
  }
}

}  // namespace json_detail

template <class T>
JsonValue ToJsonTree(const T& record) {
  return json_detail::Write(record);
}

/// One line without whitespace, keys in the listed order.
template <class T>
std::string ToJson(const T& record) {
  return ToJsonTree(record).Dump();
}

/// Throws JsonError. To tell the text `null` from an empty record, read a std::optional.
template <class T>
T FromJson(std::string_view text) {
  T record{};
  json_detail::Read(JsonValue::Parse(text), record);
  return record;
}

/// Reads a packaged asset such as "Configs/RankConfig". Throws when it is missing or unreadable.
template <class T>
T LoadConfig(std::string_view path) {
  try {
    return FromJson<T>(Resources::LoadText(path));
  } catch (const JsonError& error) {
    throw JsonError(std::string(path) + ": " + error.what());
  }
}

}  // namespace tarsel
