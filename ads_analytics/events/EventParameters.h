#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tarsel {

class JsonValue;

/// The value of an event parameter; `nullptr` is a text that is absent.
using EventValue =
    std::variant<std::nullptr_t, bool, std::int32_t, std::int64_t, float, double, std::string>;

inline EventValue TextOrNull(const std::optional<std::string>& text) {
  return text ? EventValue(*text) : nullptr;
}

/// The parameters of an event, in the order they were first set.
class EventParameters {
 public:
  using Entry = std::pair<std::string, EventValue>;

  EventParameters() = default;
  EventParameters(std::initializer_list<Entry> entries);

  /// A key that exists keeps its place.
  void Set(std::string_view key, EventValue value);
  /// Null when the key is absent.
  const EventValue* Find(std::string_view key) const;
  void Clear() { entries_.clear(); }
  const std::vector<Entry>& Entries() const { return entries_; }

  /// One JSON object.
  JsonValue ToJsonTree() const;
  std::string ToJson() const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace tarsel
