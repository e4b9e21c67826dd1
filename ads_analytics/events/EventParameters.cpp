/*
 * Keeps event parameters in a vector, so that they come out in the order they were first set, and
 * writes them as JSON. Lookups scan from the front, which suits short lists.
 */
#include "ads_analytics/events/EventParameters.h"

#include <algorithm>

#include "platform/json/JsonValue.h"

namespace tarsel {
namespace {

struct ToJsonValue {
  JsonValue operator()(std::nullptr_t) const { return {}; }
  // Widened so that both integer types reach JsonValue as 64 bits.
  JsonValue operator()(std::int32_t value) const { return JsonValue(std::int64_t{value}); }
  JsonValue operator()(const auto& value) const { return JsonValue(value); }
};

}  // namespace

EventParameters::EventParameters(std::initializer_list<Entry> entries) {
  // Goes through Set, so a repeated key keeps its first place and takes the last value: a=1, b=2,
  // a=3 gives a=3, b=2.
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
  // Points into the vector, so it must not be kept across a Set or Clear.
  return entry == entries_.end() ? nullptr : &entry->second;
}

JsonValue EventParameters::ToJsonTree() const {
  JsonValue object{JsonValue::Object{}};
  for (const auto& [key, value] : entries_) object.Add(key, std::visit(ToJsonValue(), value));
  return object;
}

std::string EventParameters::ToJson() const { return ToJsonTree().Dump(); }

}  // namespace tarsel
