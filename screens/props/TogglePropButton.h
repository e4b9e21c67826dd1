#pragma once

#include "platform/render/Sprite.h"
#include "screens/props/PropButton.h"

namespace tarsel {

// A prop button that switches a mode on and off, and shows which by its icon.
class TogglePropButton : public PropButton {
 public:
  void Bind(Fields& fields) override;

 protected:
  void Redraw() override;

  // Reports a tap that would switch the mode on, or refuses it with a tip when no use is left.
  // Switching off is always accepted.
  bool AcceptToggle(const std::string& clickEvent);

 private:
  Sprite toggleOnSprite;
  Sprite toggleOffSprite;
};

}  // namespace tarsel
