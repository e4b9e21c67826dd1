#pragma once

#include "platform/animation/Tween.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace tarsel {

class Group;
class Slot;

// The pop-up that offers the bonus block.
class BonusSlotContainer : public Component {
 public:
  // The pop-up rises from this far below its resting place.
  static constexpr float OffsetY = 76;

  // Run these on a component that stays active: hiding deactivates the pop-up.
  Routine Show();
  Routine Hide();
  // True while the pop-up moves in or out.
  bool IsBusy() const { return isBusy; }

  void Bind(Fields& fields) override;

  Ref<Slot> BonusSlot;

 private:
  Routine Move(float y, float alpha);

  Ref<SceneObject> destTrans;
  Ref<Group> group;
  Tween appearTween;
  bool isBusy = false;
};

}  // namespace tarsel
