#pragma once

#include "platform/base/Event.h"
#include "screens/dialogs/BaseDialogAnimation.h"

namespace tarsel {

class Button;

// The pause dialog: resume, restart or return home.
class PausePanel : public BaseDialogAnimation {
 public:
  void Show();
  void Hide() { Dismiss(); }

  // Both wait for an interstitial first when the game has got far enough.
  Routine HandleGameOverAndReplay();
  Routine HandleDirectReturn();

  void Bind(Fields& fields) override;
  void Start() override;

  // Raised at the start of a restart or a return.
  Event<> OnPauseRestart;
  Event<> OnPauseHome;

 private:
  void Leave(Routine routine);

  Ref<Button> btnHome;
  Ref<Button> btnRestart;
  Ref<Button> btnClose;
  RoutineHandle videoCoroutine;
};

}  // namespace tarsel
