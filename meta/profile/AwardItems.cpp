/*
 * Shows one medal's count and, on the first showing after a win, clears `IsNew` in the caller's
 * data and starts the hint's sparks a moment later.
 */
#include "meta/profile/AwardItems.h"

#include <fmt/core.h>

#include "meta/tournament/AwardsData.h"
#include "platform/animation/Particles.h"
#include "platform/ui/Text.h"

namespace tarsel {

TARSEL_COMPONENT(AwardItems);

void AwardItems::Bind(Fields& fields) {
  fields.Bind("_medal", _medal);
  fields.Bind("_newHint", _newHint);
  fields.Bind("_num", _num);
}

void AwardItems::SetItem(AwardsData& data) {
  _medal->SetActive(data.Count > 0);
  _num->Object()->SetActive(data.Count > 0);
  _num->SetText(fmt::format("x{}", data.Count));
  _newHint->SetActive(data.IsNew);
  // The hint set above stays up for this showing; the next `SetItem` with the same data hides it.
  if (!data.IsNew) return;
  data.IsNew = false;
  StartRoutine(DelayPlayParticle());
}

Routine AwardItems::DelayPlayParticle() {
  constexpr double kDelay = 0.1;
  co_await Seconds(kDelay);
  // Without this child, or without particles on it, the hint simply shows no sparks.
  const SceneObject* effect = _newHint->Find("SparkEffect");
  if (auto* sparks = effect ? effect->GetComponent<Particles>() : nullptr) sparks->Play();
}

}  // namespace tarsel
