#pragma once

#include "platform/animation/Tween.h"
#include "platform/base/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace tarsel {

class Group;
class Image;

// Darkens the board at the end of a game and slides in the banner that says why it ended.
class EndBanner : public Component {
 public:
  void ShowNoSpace() { Show(noSpaceSprite); }
  void ShowChallengeSuccess() { Show(challengeSuccessSprite); }
  // Sends the banner out to the left; the screen stays dark.
  void SlideOut();
  void Hide();

  void Bind(Fields& fields) override;

 private:
  void Show(const Sprite& banner);
  float OffScreenDistance() const;

  Ref<SceneObject> gameOverContainer;
  Ref<Image> gameOverBoardMask;
  Ref<Group> gameOverFullScreenCanvas;
  Ref<Image> gameFailedTip;
  Sprite noSpaceSprite;
  Sprite challengeSuccessSprite;
  Tween animation;
};

}  // namespace tarsel
