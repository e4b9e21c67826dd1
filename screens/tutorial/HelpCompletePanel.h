#pragma once

#include "screens/dialogs/BaseDialogAnimation.h"

namespace tarsel {

class Button;

// The dialog that closes a finished tutorial.
class HelpCompletePanel : public BaseDialogAnimation {
 public:
  void Show() { Appear(); }
  void EndHelp();

  void Bind(Fields& fields) override;
  void Start() override;

 private:
  Ref<Button> OkButton;
};

}  // namespace tarsel
