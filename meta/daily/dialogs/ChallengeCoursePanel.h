#pragma once

#include "platform/render/Sprite.h"
#include "screens/dialogs/BaseDialogAnimation.h"

namespace tarsel {

class Button;
class Image;
class Text;

/// The three pages that introduce the daily challenge.
class ChallengeCoursePanel : public BaseDialogAnimation {
 public:
  void Show();
  void ShowStep1();
  void ShowStep2();
  void ShowStep3();
  void Hide();

  /// Each page slides in over the same background.
  void PlayAppearAnimation() override;

 private:
  void Bind(Fields& fields) override;
  void Start() override;
  void ShowStep(int step, const Sprite& picture, const char* text);
  void TurnPage();

  Ref<Button> NextBtn;
  Ref<Image> ContentImg;
  Ref<Text> TipText;
  Sprite Step1Sprite;
  Sprite Step2Sprite;
  Sprite Step3Sprite;
  int StepIndex = 0;
};

}  // namespace tarsel
