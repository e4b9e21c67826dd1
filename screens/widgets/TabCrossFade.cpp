/*
 * Runs four fades at once, two in each header: the chosen one brings "select" to full and
 * "unselect" to nothing, and the other header does the reverse.
 */
#include "screens/widgets/TabCrossFade.h"

#include "platform/animation/Tween.h"
#include "platform/ui/Graphic.h"

namespace tarsel {
namespace {

void FadeLook(SceneObject& header, const char* look, float alpha, float duration) {
  const Ref<SceneObject> child = header.Find(look);
  Graphic* graphic = child->GetComponent<Graphic>();
  // A fade still running from an earlier switch would pull the same alpha the other way.
  Tween::KillAll(graphic);
  Tween::Fade(graphic, alpha, duration);
}

void FadeHeader(SceneObject& header, bool selected, float duration) {
  FadeLook(header, "select", selected ? 1 : 0, duration);
  FadeLook(header, "unselect", selected ? 0 : 1, duration);
}

}  // namespace

void CrossFadeTabs(SceneObject& select, SceneObject& unselect, float duration) {
  // The selected header comes last, so a header passed as both ends up selected.
  FadeHeader(unselect, false, duration);
  FadeHeader(select, true, duration);
}

}  // namespace tarsel
