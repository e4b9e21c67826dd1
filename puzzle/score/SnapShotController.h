#pragma once

#include <optional>
#include "core/Singleton.h"
#include "platform/base/Event.h"
#include "puzzle/record/SnapShotItemData.h"

namespace tarsel {

/// Keeps the undo records of the running game.
class SnapShotController : public Singleton<SnapShotController> {
 public:
  static constexpr int MaxSnapShotStep = 2;

  /// The record for the drop being made, to be filled at once; it displaces the oldest.
  SnapShotItemData& GenerateSnapShotItemData();
  bool CanUndo() const;
  /// Takes the newest record out, without an event.
  std::optional<SnapShotItemData> TryBackSnapShot();
  /// Drops all records: no undo reaches back over the use of a prop.
  void ClearSnapCourseOfProps();

  Event<> OnSnapShotCountChanged;
};

}  // namespace tarsel
