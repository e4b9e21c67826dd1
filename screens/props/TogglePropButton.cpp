/*
 * Swaps the icon with the mode flag and gates taps: turning off passes at once, while turning on
 * needs a usable prop and sends the click event.
 */
#include "screens/props/TogglePropButton.h"

#include "platform/resources/Fields.h"
#include "platform/ui/Image.h"

namespace tarsel {

void TogglePropButton::Bind(Fields& fields) {
  PropButton::Bind(fields);
  fields.Bind("toggleOnSprite", toggleOnSprite);
  fields.Bind("toggleOffSprite", toggleOffSprite);
}

void TogglePropButton::Redraw() {
  PropButton::Redraw();
  // Set after the base redraw, so this sprite has the last word.
  contentIcon->SetSprite(isOnPropMode ? toggleOnSprite : toggleOffSprite);
}

bool TogglePropButton::AcceptToggle(const std::string& clickEvent) {
  if (isOnPropMode) return true;
  if (!canUseProp()) {
    ShowTip(KeepPlaying);
    return false;
  }
  SendPropEvent(clickEvent);
  return true;
}

}  // namespace tarsel
