#pragma once

#include <functional>

#include "platform/animation/Tween.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace tarsel {

class Image;

// Base of the dialogs whose body slides in from the right over a darkening mask. A derived Bind
// calls this one.
class BaseDialogAnimation : public Component {
 public:
  void Bind(Fields& fields) override;

  virtual void PlayAppearAnimation();
  virtual void OnAppearAnimationEnd();

  std::function<void()> OnAppearAnimationFinished;

 protected:
  // Switches the dialog on and plays its appear animation.
  void Appear();
  // Switches the dialog off at once and destroys it.
  void Dismiss();
  // The body's move alone, for dialogs that turn pages over an unchanged mask.
  Tween SlideContentIn();

  Ref<Image> maskBg;
  float bgAlpha = 0.7f;
  Ref<SceneObject> content;
  float appearAnimationDuration = 0.3f;
};

}  // namespace tarsel
