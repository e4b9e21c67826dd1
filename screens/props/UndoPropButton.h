#pragma once

#include "screens/props/PropButton.h"

namespace tarsel {

// Takes back the last drop.
class UndoPropButton : public PropButton {
 public:
  void OnClick() override;
  tarsel::PropType PropType() const override { return tarsel::PropType::Undo; }

  // Restores score, streak, board and hand from the newest undo record; false without one.
  bool TryBackSnapShot();

 protected:
  int StoredCount() const override;
  Event<>& StoredCountChanged() const override;
  void HandleOnStart() override;
};

}  // namespace tarsel
