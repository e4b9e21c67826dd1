#pragma once

#include <functional>

#include "platform/animation/Tween.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "screens/dialogs/BaseDialogAnimation.h"

namespace tarsel {

class Button;
class Image;
class Slot;
class Text;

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
  void PlayFinger();
  void StopFinger();
  void StartCountDown();
  void OnSecondPassed();
  void ParkStuckBlock();
  void OnCountDownEnd(bool drop);

  Ref<Image> helpFinger;
  Ref<Image> countDownImg;
  Ref<Text> countDownText;
  Ref<Button> noThxBtn;
  Ref<SceneObject> arrow;
  Tween fingerTween;
  Tween countDownTween;
  Tween arrowTween;
  Vec2 holderPosition;
  Vec2 deadSlotPosition;
  Ref<SceneObject> _legacySlotsTrans;
  Ref<Slot> _deadSlot;
  int secondsLeft = 0;
  bool isClosed = false;
};

}  // namespace tarsel
