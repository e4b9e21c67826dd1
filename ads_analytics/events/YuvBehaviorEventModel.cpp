#include "ads_analytics/events/YuvBehaviorEventModel.h"

#include <fmt/core.h>

#include "ads_analytics/events/YuvEventTrackHelper.h"

namespace tarsel {

const EventValue YuvBehaviorEventModel::EMPTY_PARAMETER;

YuvBehaviorEventModel& YuvBehaviorEventModel::With(std::string_view key, EventValue value) {
  Parameters.Set(key, std::move(value));
  return *this;
}

void YuvBehaviorEventModel::Send() { YuvEventTrackHelper::Send(*this); }

const EventValue& YuvBehaviorEventModel::operator[](std::string_view key) const {
  const EventValue* value = key.empty() ? nullptr : Parameters.Find(key);
  return value ? *value : EMPTY_PARAMETER;
}

std::string YuvBehaviorEventModel::ToString() const {
  const std::string name = EventParameters{{"event_name", event_name}}.ToJson();
  return fmt::format(R"({{"Parameters":{},{})", Parameters.ToJson(), name.substr(1));
}

}  // namespace tarsel
