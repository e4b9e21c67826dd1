#pragma once

#include <functional>

#include "platform/animation/Tween.h"
#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "screens/play/DropPlace.h"

namespace tarsel {

class Button;
class Group;
class Image;
class Text;

// Runs the three tutorial lessons over the play view: a row, a column and the holder.
class HelpPanel : public Component {
 public:
  // The slot whose block the holder lesson points at.
  static constexpr int Step4SlotIndex = 2;

  // Starts the lessons; the action runs after the last one, and not after a skip.
  void HelpAnimation(std::function<void()> helpAnimationEnd);

  void OnDrop(DropPlace dropPlace);
  void OnDragStart();
  void OnDragCancel();

  void PlayFingerAnimation();
  void StopFingerAnimation();
  void OnHelpSkipClick();
  void CloseHelp();
  Routine PlayGoodJob();

  void Bind(Fields& fields) override;
  void Start() override;

  // Raised when the panel closes, so that the play view can take its slot area back.
  Event<> OnCompleteHolderGuide;

 private:
  Routine DoHelp(std::function<void()> helpAnimationEnd);
  Routine PlayLesson(int doneStep);
  Routine TeachRow();
  Routine TeachColumn();
  Routine TeachHolder();
  void PlaceTip(float x, float fontSize);

  Ref<Image> helpFinger;
  Ref<Group> HelpTipCanvas;
  Ref<Text> HelpTipText;
  Ref<Button> HelpSkipBtn;
  Ref<Image> mask;
  Tween fingerTween;
};

}  // namespace tarsel
