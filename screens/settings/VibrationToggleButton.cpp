/*
 * Ties a button and its icon to the vibration flag held by VibrationManager. A click flips the
 * flag there, and the icon is then drawn from it again, so no second copy of the setting can get
 * out of step.
 */
#include "screens/settings/VibrationToggleButton.h"

#include "core/audio/SoundManager.h"
#include "core/audio/VibrationManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/settings/SwitchReport.h"

namespace tarsel {

TARSEL_COMPONENT(VibrationToggleButton);

void VibrationToggleButton::Bind(Fields& fields) {
  fields.Bind("vibrationDisable", vibrationDisable);
  fields.Bind("vibrationEnable", vibrationEnable);
  fields.Bind("btnVibration", btnVibration);
  fields.Bind("vibrationImg", vibrationImg);
}

void VibrationToggleButton::Start() {
  btnVibration->onClick.Subscribe(this, [this] {
    auto& vibration = VibrationManager::Instance();
    // The flip comes first, since both the icon and the report below read the new value back from
    // the manager.
    vibration.ToggleVibration();
    RefreshVibration();
    SoundManager::Instance().PlayButtonClick();
    ReportSwitch("set_vibration", "enable_vibration", vibration.IsVibration());
  });
  RefreshVibration();
}

void VibrationToggleButton::RefreshVibration() {
  vibrationImg->SetSprite(VibrationManager::Instance().IsVibration() ? vibrationEnable
                                                                     : vibrationDisable);
}

}  // namespace tarsel
