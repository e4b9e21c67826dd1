/*
 * Flips the shared sound setting on a tap and shows it through the button's sprite, which is also
 * set once at the start to match the current setting.
 */
#include "screens/settings/SoundToggleButton.h"

#include "core/audio/SoundManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/settings/SwitchReport.h"

namespace tarsel {

TARSEL_COMPONENT(SoundToggleButton);

void SoundToggleButton::Bind(Fields& fields) {
  fields.Bind("soundDisable", soundDisable);
  fields.Bind("soundEnable", soundEnable);
  fields.Bind("btnSound", btnSound);
  fields.Bind("soundImg", soundImg);
}

void SoundToggleButton::Start() {
  btnSound->onClick.Subscribe(this, [this] {
    auto& sound = SoundManager::Instance();
    // Toggled first, so the icon and the report below both read the new state.
    sound.ToggleSound();
    RefreshSoundState();
    sound.PlayButtonClick();
    ReportSwitch("set_sound", "enable_sound", sound.IsSound());
  });
  RefreshSoundState();
}

void SoundToggleButton::RefreshSoundState() {
  soundImg->SetSprite(SoundManager::Instance().IsSound() ? soundEnable : soundDisable);
}

}  // namespace tarsel
