#pragma once

#include "screens/props/TogglePropButton.h"

namespace tarsel {

class Slot;

// Switches the mode in which a tap turns a block in hand. The use is paid by the drop.
class RotatePropButton : public TogglePropButton {
 public:
  void OnClick() override;
  tarsel::PropType PropType() const override { return tarsel::PropType::Rotate; }

  // Starts or stops the spinning marks on the blocks in hand, according to the mode.
  void HandleRotateMode();
  // Ends the mode and turns the turned block back.
  void CancelRotateMode();
  // Ends the mode after the turned block was dropped; it keeps its new shape.
  void CompleteDropRotate();
  void TapSlotInRotateMode(Slot& slot);

 protected:
  int StoredCount() const override;
  Event<>& StoredCountChanged() const override;

 private:
  void SetMode(bool isOn);
  void RevertLastRotation();

  Ref<Slot> _lastRotateSlot;
};

}  // namespace tarsel
