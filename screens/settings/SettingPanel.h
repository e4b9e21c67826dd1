#pragma once

#include "screens/dialogs/BaseDialogAnimation.h"

namespace tarsel {

class Button;

// The settings dialog of the home screen.
class SettingPanel : public BaseDialogAnimation {
 public:
  void Show() { Appear(); }
  void Hide() { Dismiss(); }

  void Bind(Fields& fields) override;
  void Start() override;

 private:
  Ref<Button> closeBtn;
  Ref<Button> helpBtn;
};

}  // namespace tarsel
