/*
 * Runs a dialog's entrance as one sequence: the mask fades in while the body slides to the centre,
 * and the end callback fires once both are done.
 */
#include "screens/dialogs/BaseDialogAnimation.h"

#include "platform/ui/Image.h"

namespace tarsel {

void BaseDialogAnimation::Bind(Fields& fields) {
  fields.Bind("maskBg", maskBg);
  fields.Bind("bgAlpha", bgAlpha);
  fields.Bind("content", content);
  fields.Bind("appearAnimationDuration", appearAnimationDuration);
}

void BaseDialogAnimation::PlayAppearAnimation() {
  // The fade starts from fully transparent black, whatever colour the template has.
  maskBg->SetColor({0, 0, 0, 0});
  Tween::Sequence(this)
      .Append(Tween::Fade(maskBg.Get(), bgAlpha, appearAnimationDuration))
      .Join(SlideContentIn())
      .AppendCallback([this] { OnAppearAnimationEnd(); });
}

void BaseDialogAnimation::OnAppearAnimationEnd() {
  if (OnAppearAnimationFinished) OnAppearAnimationFinished();
}

void BaseDialogAnimation::Appear() {
  Object()->SetActive(true);
  PlayAppearAnimation();
}

void BaseDialogAnimation::Dismiss() {
  Object()->SetActive(false);
  Destroy(Object());
}

Tween BaseDialogAnimation::SlideContentIn() {
  constexpr Vec2 kCentre{0.5f, 0.5f};
  content->SetPivot(kCentre);
  content->SetAnchor(kCentre);
  // Starts just past the right edge: a 600 wide body in a 1080 wide dialog begins at x = 840, its
  // left edge at 540.
  content->SetAnchoredPosition({(content->Size().x + Object()->Size().x) / 2, 0});
  return Tween::AnchoredMove(content, {0, 0}, appearAnimationDuration).SetEase(Ease::OutQuad);
}

}  // namespace tarsel
