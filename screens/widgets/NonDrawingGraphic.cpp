#include "screens/widgets/NonDrawingGraphic.h"

#include <algorithm>

#include "platform/ui/Input.h"

namespace tarsel {

TARSEL_COMPONENT(NonDrawingGraphic);

void NonDrawingGraphic::Bind(Fields& fields) {
  Graphic::Bind(fields);
  fields.Bind("m_Interactable", m_Interactable);
  fields.Bind("m_PostEvent", m_PostEvent);
}

void NonDrawingGraphic::Press(const PointerEvent& eventData) {
  if (!IsActiveAndEnabled() || !m_Interactable) return;
  onClick.Raise(eventData);
  // Only the area that was hit passes a click on; one that was handed it would pass it to itself.
  const bool wasHit = eventData.hit && eventData.hit->IsInside(Object());
  if (m_PostEvent && wasHit) PassEvent(eventData, &PointerHandler::OnPointerClick);
}

void NonDrawingGraphic::PassEvent(const PointerEvent& data, HandlerFunction function) {
  const std::vector<SceneObject*> hits = Input::RaycastAll(data.position);
  const auto below = std::ranges::find_if(hits, [&](auto* hit) { return hit != data.hit.Get(); });
  if (below == hits.end()) return;
  if (auto* handler = (*below)->GetComponent<PointerHandler>()) (handler->*function)(data);
}

}  // namespace tarsel
