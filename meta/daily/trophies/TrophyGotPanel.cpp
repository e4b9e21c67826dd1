/*
 * Presents a won trophy in one timeline and takes it away in another. Show sets everything to its
 * hidden state, plays the entrance and sets canExit at its end. Until then taps do nothing; the
 * first one afterwards starts Hide, which fades the panel out, destroys it and then reports
 * completion.
 */
#include "meta/daily/trophies/TrophyGotPanel.h"

#include "meta/daily/trophies/TrophyUtils.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"

namespace tarsel {
namespace {

constexpr float kShort = 0.08f;
constexpr float kLong = 0.24f;
constexpr float kHaloDelay = 0.12f;
constexpr float kHaloSeconds = 0.2f;
constexpr float kHalfTurnSeconds = 1.5f;
constexpr float kUntouchableSeconds = 1;

constexpr float kMaskAlpha = 0.7f;
constexpr float kTitlePeak = 1.08f;
constexpr float kTrophyPeak = 1.1f;

// Scale 0 is where the entrance's Swell starts from.
void ShowShrunk(Image& image, Sprite picture) {
  image.SetSprite(std::move(picture));
  image.SetNativeSize();
  image.Object()->SetScale(0);
}

// Overshoots to the peak and comes back to full size. Show rises in 0.24 s and settles in 0.08 s;
// Hide swaps the two for a quick bump.
Tween Swell(const Image& image, float peak, float upSeconds, float downSeconds) {
  return Tween::Sequence(&image)
      .Append(Tween::Scale(image.Object(), peak, upSeconds))
      .Append(Tween::Scale(image.Object(), 1, downSeconds));
}

}  // namespace

TARSEL_COMPONENT(TrophyGotPanel);

void TrophyGotPanel::Bind(Fields& fields) {
  fields.Bind("title", title);
  fields.Bind("trophyIcon", trophyIcon);
  fields.Bind("maskBg", maskBg);
  fields.Bind("contentCanvas", contentCanvas);
  fields.Bind("haloImg", haloImg);
}

void TrophyGotPanel::Show(int month, std::function<void()> onComplete) {
  // May be empty, as Hide tests it before the call.
  completeCallback = std::move(onComplete);
  maskBg->SetColor({0, 0, 0, 0});
  haloImg->SetColor({1, 1, 1, 0});
  ShowShrunk(*trophyIcon, TrophyUtils::GetTrophySprite(month, true));
  ShowShrunk(*title, TrophyUtils::GetTrophyMonthSprite(month));
  contentCanvas->SetAlpha(0);

  // Each loop adds another half turn to the last, a full turn every 3 s, and linear easing avoids
  // a slowdown between loops. It stays out of the sequence below, which could not complete with an
  // endless tween inside.
  Tween::Rotate(haloImg->Object(), -180, kHalfTurnSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Incremental);
  // Times given to Insert count from the sequence's start. The last tweens end at 0.32 s, and the
  // interval follows them, so taps count after 1.32 s.
  Tween::Sequence(this)
      .Insert(0, Tween::Fade(maskBg.Get(), kMaskAlpha, kLong + kShort))
      .Insert(kHaloDelay, Tween::Fade(haloImg.Get(), 1, kHaloSeconds))
      .Insert(kHaloDelay, Tween::Scale(haloImg->Object(), 1, kHaloSeconds))
      .Insert(0, Swell(*title, kTitlePeak, kLong, kShort))
      .Insert(0, Swell(*trophyIcon, kTrophyPeak, kLong, kShort))
      .Insert(0, Tween::Fade(contentCanvas.Get(), 1, kLong))
      .AppendInterval(kUntouchableSeconds)
      .OnComplete([this] { canExit = true; });
}

void TrophyGotPanel::OnPointerClick(const PointerEvent&) {
  // Clearing the flag as it is read keeps a second tap from starting Hide again during the exit.
  if (std::exchange(canExit, false)) Hide();
}

void TrophyGotPanel::Hide() {
  // Fades begin once the bump peaks at 0.08 s and end with it at 0.32 s.
  Tween::Sequence(this)
      .Insert(0, Swell(*title, kTitlePeak, kShort, kLong))
      .Insert(0, Swell(*trophyIcon, kTrophyPeak, kShort, kLong))
      .Insert(kShort, Tween::Fade(contentCanvas.Get(), 0, kLong))
      .Insert(kShort, Tween::Fade(maskBg.Get(), 0, kLong))
      .Insert(kShort, Tween::Fade(haloImg.Get(), 0, kLong))
      .Insert(kShort, Tween::Scale(haloImg->Object(), 0.5f, kLong))
      .OnComplete([this] {
        Destroy(Object());
        if (completeCallback) completeCallback();
      });
}

}  // namespace tarsel
