#pragma once

#include "platform/scene/Component.h"

namespace tarsel {

/// Every month of the calendar with its trophy or its progress, newest first, three to a row under
/// each year's number. Builds itself before its first frame.
class TrophyWall : public Component {
 public:
  /// Appends a year's heading and its months, from the last one back to `beginMonth`.
  void DisplayAYear(int year, int beginMonth, int monthCount);

 protected:
  void Bind(Fields& fields) override;
  void Start() override;

 private:
  Ref<SceneObject> itemRoot;
  Ref<SceneObject> yearItem;
  Ref<SceneObject> seasonItem;
  Ref<SceneObject> trophyDisplayItem;
};

}  // namespace tarsel
