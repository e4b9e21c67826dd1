#pragma once

#include <string>

#include "ads_analytics/events/YuvBehaviorEventModel.h"

namespace tarsel {

/// Sends behaviour events, each in one sweep and on the main thread:
///
///     YuvEventTrackHelper::Get("call_video")
///         .GameModeAndChallengeInfo().With("place", place).Send();
class YuvEventTrackHelper {
 public:
  YuvEventTrackHelper() = delete;

  /// A pooled model that holds the common parameters and nothing else.
  [[nodiscard]] static YuvBehaviorEventModel& Get(std::string behaviorName);
  /// The same, keeping whatever name the model had last.
  [[nodiscard]] static YuvBehaviorEventModel& Get();
  /// Hands the event to the mediation SDK and the model back to the pool.
  static void Send(YuvBehaviorEventModel& model);

 private:
  static YuvBehaviorEventModel& AllocateYuvBehaviorEventModel();
  static void Recycle(YuvBehaviorEventModel& model);
};

}  // namespace tarsel
