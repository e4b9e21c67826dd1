/*
 * Wires the two buttons of the settings dialog: close just hides it, while help hides it, opens
 * the help and then reports the click.
 */
#include "screens/settings/SettingPanel.h"

#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"
#include "platform/ui/Button.h"
#include "screens/widgets/ButtonClick.h"

namespace tarsel {

TARSEL_COMPONENT(SettingPanel);

void SettingPanel::Bind(Fields& fields) {
  BaseDialogAnimation::Bind(fields);
  fields.Bind("closeBtn", closeBtn);
  fields.Bind("helpBtn", helpBtn);
}

void SettingPanel::Start() {
  OnTap(*closeBtn, this, [this] { Hide(); });
  OnTap(*helpBtn, this, [this] {
    Hide();
    GameManager::Instance().ShowHelp();
    YuvEventTrackHelper::Get("click_user_guide").Send();
  });
}

}  // namespace tarsel
