/*
 * Wires the OK button so that a tap logs the "ok" step and then runs EndHelp, which plays the
 * click, dismisses the dialog and tells GameplayManager that the help ended by completion and not
 * by a skip.
 */
#include "screens/tutorial/HelpCompletePanel.h"

#include "ads_analytics/events/EventLogger.h"
#include "core/audio/SoundManager.h"
#include "platform/ui/Button.h"
#include "puzzle/gameplay/GameplayManager.h"

namespace tarsel {

TARSEL_COMPONENT(HelpCompletePanel);

void HelpCompletePanel::Bind(Fields& fields) {
  BaseDialogAnimation::Bind(fields);
  fields.Bind("OkButton", OkButton);
}

void HelpCompletePanel::Start() {
  OkButton->onClick.Subscribe(this, [this] {
    EventLogger::LogUserGuide("ok");
    EndHelp();
  });
}

void HelpCompletePanel::EndHelp() {
  SoundManager::Instance().PlayButtonClick();
  Dismiss();
  GameplayManager::Instance().HandleHelpOver("help_complete");
}

}  // namespace tarsel
