#pragma once

#include "core/Singleton.h"

namespace tarsel {

class VibrationManager : public Singleton<VibrationManager> {
 public:
  VibrationManager();

  bool IsVibration() const { return isVibration; }
  /// Flips and saves the switch.
  void ToggleVibration();
  /// One short vibration, if the switch is on.
  void VibratePeek() const;

 private:
  bool isVibration;
};

}  // namespace tarsel
