#pragma once

#include <functional>

#include "platform/animation/Tween.h"
#include "platform/base/Ref.h"
#include "screens/dialogs/BaseDialogAnimation.h"

namespace tarsel {

class Button;
class Image;
class Slot;
class Text;
class UseHolderListener;

// The second chance: ten seconds to earn a holder use for the one block that fits nowhere.
class ChanceToContinuePanel : public BaseDialogAnimation {
 public:
  static constexpr int MaxCountDownSeconds = 10;

  // Borrows the slot area and starts the offer; OnClose must give the area back.
  void Setup(SceneObject& slotsTrans);

  void PlayAppearAnimation() override;
  void OnAppearAnimationEnd() override;
  void Bind(Fields& fields) override;
  void OnDestroy() override;

  // Called once: true when a block was dropped and play goes on.
  std::function<void(bool)> OnClose;

 private:
  void StartCountDown();
  void OnSecondPassed();
  void ParkStuckBlock();
  void OnCountDownEnd(bool drop);

  Ref<UseHolderListener> fingerHint;
  Ref<Image> countDownImg;
  Ref<Text> countDownText;
  Ref<Button> noThxBtn;
  Ref<SceneObject> arrow;
  Tween slotsTween;
  Tween countDownTween;
  Ref<SceneObject> _legacySlotsTrans;
  Ref<Slot> _deadSlot;
  int secondsLeft = 0;
  bool isClosed = false;
};

}  // namespace tarsel
