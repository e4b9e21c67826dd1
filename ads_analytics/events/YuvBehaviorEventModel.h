#pragma once

#include <string>
#include <string_view>

#include "ads_analytics/events/EventParameters.h"
#include "ads_analytics/events/YuvBehaviorEventModelExtension.h"

namespace tarsel {

/// One behaviour event. Models are pooled: take one from `YuvEventTrackHelper::Get`.
class YuvBehaviorEventModel : public YuvBehaviorEventModelExtension {
 public:
  /// What the indexer yields for a missing key; told from a null value by its address.
  static const EventValue EMPTY_PARAMETER;

  YuvBehaviorEventModel() = default;
  YuvBehaviorEventModel(const YuvBehaviorEventModel&) = delete;
  YuvBehaviorEventModel& operator=(const YuvBehaviorEventModel&) = delete;

  /// Sets one parameter.
  YuvBehaviorEventModel& With(std::string_view key, EventValue value);
  /// Ends the chain with `YuvEventTrackHelper::Send`; the model must not be used afterwards.
  void Send();

  const EventValue& operator[](std::string_view key) const;
  void OnRecycle() { Parameters.Clear(); }
  /// The model as JSON, for debugging.
  std::string ToString() const;

  EventParameters Parameters;
  std::string event_name;
};

}  // namespace tarsel
