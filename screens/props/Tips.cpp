/*
 * Shows a short text bubble through a single tween sequence, which fades and scales it in, holds
 * it and takes it out again. The whole run lasts about 2.2 seconds, and its completion deactivates
 * the bubble.
 */
#include "screens/props/Tips.h"

#include "platform/resources/Fields.h"
#include "platform/ui/Group.h"
#include "platform/ui/Text.h"

namespace tarsel {
namespace {

constexpr float kSmallScale = 0.6f;
constexpr float kOvershootScale = 1.06f;
constexpr float kPopSeconds = 1.f / 6;
constexpr float kSettleSeconds = 0.1f;
constexpr float kHoldSeconds = 5.f / 3;

}  // namespace

TARSEL_COMPONENT(Tips);

void Tips::Bind(Fields& fields) {
  fields.Bind("propTipsContainer", propTipsContainer);
  fields.Bind("propTipsText", propTipsText);
}

void Tips::ShowPropsTip(const std::string& tip, Vec2 position) {
  // An older sequence left running would reach its completion callback and hide the new tip too
  // early.
  propsTipTween.Kill();
  SceneObject* bubble = propTipsContainer->Object();
  bubble->SetActive(true);
  bubble->SetLocalPosition(position);
  // Scale and alpha are reset each time, since a tip cut short can leave them at any value.
  bubble->SetScale(kSmallScale);
  propTipsContainer->SetAlpha(0);
  propTipsText->SetText(tip);
  // The scale goes from 0.6 past full size to 1.06 and settles at 1; after the hold the same steps
  // run backwards.
  propsTipTween = Tween::Sequence(this)
                      .Append(Tween::Fade(propTipsContainer, 1, kPopSeconds))
                      .Join(Tween::Scale(bubble, kOvershootScale, kPopSeconds))
                      .Append(Tween::Scale(bubble, 1, kSettleSeconds))
                      .AppendInterval(kHoldSeconds)
                      .Append(Tween::Scale(bubble, kOvershootScale, kSettleSeconds))
                      .Append(Tween::Fade(propTipsContainer, 0, kPopSeconds))
                      .Join(Tween::Scale(bubble, kSmallScale, kPopSeconds))
                      .OnComplete([this] { HideTips(); });
}

void Tips::HideTips() { propTipsContainer->Object()->SetActive(false); }

}  // namespace tarsel
