/*
 * Runs the closing banner through a single tween handle. Show resets the masks and the tip,
 * darkens the board, and then fades in the screen while the tip slides in from the right. SlideOut
 * and Hide first kill whatever is still playing, so two of these animations never compete for the
 * tip.
 */
#include "screens/play/EndBanner.h"

#include "platform/resources/Fields.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"

namespace tarsel {
namespace {

constexpr float kBoardMaskAlpha = 0.4f;
constexpr float kBoardFadeSeconds = 1.5f;
constexpr float kScreenFadeSeconds = 0.33333334f;
constexpr float kSlideInSeconds = 0.26666668f;
constexpr float kSlideOutSeconds = 0.3f;

}  // namespace

TARSEL_COMPONENT(EndBanner);

void EndBanner::Bind(Fields& fields) {
  fields.Bind("gameOverContainer", gameOverContainer);
  fields.Bind("gameOverBoardMask", gameOverBoardMask);
  fields.Bind("gameOverFullScreenCanvas", gameOverFullScreenCanvas);
  fields.Bind("gameFailedTip", gameFailedTip);
  fields.Bind("noSpaceSprite", noSpaceSprite);
  fields.Bind("challengeSuccessSprite", challengeSuccessSprite);
}

void EndBanner::Show(const Sprite& banner) {
  gameOverContainer->SetActive(true);
  gameOverFullScreenCanvas->SetAlpha(0);
  gameOverBoardMask->SetAlpha(0);
  gameFailedTip->SetSprite(banner);
  // Must precede OffScreenDistance, which measures the tip at the size of its new sprite.
  gameFailedTip->SetNativeSize();
  SceneObject* tip = gameFailedTip->Object();
  tip->SetScale(1);
  tip->SetAnchoredPosition({OffScreenDistance(), tip->AnchoredPosition().y});

  animation.Kill();
  animation = Tween::Sequence(this)
                  .Append(Tween::Fade(gameOverBoardMask, kBoardMaskAlpha, kBoardFadeSeconds))
                  .Append(Tween::Fade(gameOverFullScreenCanvas, 1, kScreenFadeSeconds))
                  .Join(Tween::AnchoredMoveX(tip, 0, kSlideInSeconds));
}

void EndBanner::SlideOut() {
  animation.Kill(true);
  animation = Tween::AnchoredMoveX(gameFailedTip->Object(), -OffScreenDistance(), kSlideOutSeconds);
}

void EndBanner::Hide() {
  animation.Kill();
  gameOverContainer->SetActive(false);
}

float EndBanner::OffScreenDistance() const {
  // Half of each width, for a centred tip: a container of 1080 and a tip of 600 give 840, where
  // the tip just clears the edge.
  return (gameOverContainer->Size().x + gameFailedTip->Object()->Size().x) / 2;
}

}  // namespace tarsel
