/*
 * Builds one event by chained calls that each return the same model, then hands it to
 * YuvEventTrackHelper. Reading a missing parameter yields a shared null value, so lookups need no
 * pointer check.
 */
#include "ads_analytics/events/YuvBehaviorEventModel.h"

#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "platform/json/JsonValue.h"

namespace tarsel {

const EventValue YuvBehaviorEventModel::EMPTY_PARAMETER;

YuvBehaviorEventModel& YuvBehaviorEventModel::With(std::string_view key, EventValue value) {
  Parameters.Set(key, std::move(value));
  return *this;
}

void YuvBehaviorEventModel::Send() { YuvEventTrackHelper::Send(*this); }

const EventValue& YuvBehaviorEventModel::operator[](std::string_view key) const {
  // An empty key counts as missing, even if a parameter was set under it.
  const EventValue* value = key.empty() ? nullptr : Parameters.Find(key);
  return value ? *value : EMPTY_PARAMETER;
}

std::string YuvBehaviorEventModel::ToString() const {
  JsonValue model{JsonValue::Object{}};
  model.Add("Parameters", Parameters.ToJsonTree());
  model.Add("event_name", JsonValue(event_name));
  return model.Dump();
}

}  // namespace tarsel
