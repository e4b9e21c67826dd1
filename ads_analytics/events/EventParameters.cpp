#include "ads_analytics/events/EventParameters.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace tarsel {
namespace {

using JsonValue = nlohmann::ordered_json;

JsonValue ToJsonValue(const EventValue& value) {
  // Through its shortest text, or 0.2f would be written as 0.20000000298023224.
  if (const float* single = std::get_if<float>(&value)) {
    const std::string text = fmt::to_string(*single);
    double widened = 0;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    return widened;
  }
  return std::visit([](const auto& alternative) { return JsonValue(alternative); }, value);
}

}  // namespace

EventParameters::EventParameters(std::initializer_list<Entry> entries) {
  for (const auto& [key, value] : entries) Set(key, value);
}

void EventParameters::Set(std::string_view key, EventValue value) {
  const auto entry = std::ranges::find(entries_, key, &Entry::first);
  if (entry == entries_.end()) {
    entries_.emplace_back(key, std::move(value));
  } else {
    entry->second = std::move(value);
  }
}

const EventValue* EventParameters::Find(std::string_view key) const {
  const auto entry = std::ranges::find(entries_, key, &Entry::first);
  return entry == entries_.end() ? nullptr : &entry->second;
}

std::string EventParameters::ToJson() const {
  JsonValue object = JsonValue::object();
  for (const auto& [key, value] : entries_) object[key] = ToJsonValue(value);
  // A typed name with broken UTF-8 must not stop its event.
  return object.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

}  // namespace tarsel
