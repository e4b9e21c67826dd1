#pragma once

#include "screens/props/TogglePropButton.h"

namespace tarsel {

// Pops up an extra slot with a single-cell block. The use is paid by the drop.
class BonusBlockPropButton : public TogglePropButton {
 public:
  void OnClick() override;
  tarsel::PropType PropType() const override { return tarsel::PropType::BonusBlock; }

  void CancelBonusBlockMode();

 protected:
  int StoredCount() const override;
  Event<>& StoredCountChanged() const override;

 private:
  void SetMode(bool isOn);

  RoutineHandle popUpRoutine;
};

}  // namespace tarsel
