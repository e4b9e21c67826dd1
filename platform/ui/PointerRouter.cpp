/*
 * Turns raw pointer positions into handler callbacks on scene objects. A press fixes two targets,
 * the nearest press handler and the nearest drag handler, and later moves and the release go to
 * those, whatever then lies under the pointer. Only hovering follows the object underneath, and
 * only during a press. Every press finishes in `End`, by release or by cancelling.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/base/Log.h"
#include "platform/scene/Component.h"
#include "platform/ui/Input.h"

namespace tarsel {
namespace {

/// How far a finger moves before its press is a drag.
constexpr float kDragThreshold = 20;

// The cast goes sideways from the component to its handler base. Disabled handlers are left out,
// so `NearestWith` passes them by and looks further up.
template <class Handler>
std::vector<Handler*> HandlersOn(const SceneObject* object) {
  std::vector<Handler*> handlers;
  if (!object) return handlers;
  for (const auto& component : object->Components()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
  }
  return handlers;
}

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
  while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
  return object;
}

// The callback's parameter and the value are deduced apart, so one template serves events by
// reference and notches by value. A null object gets no calls.
template <class Handler, class Parameter, class Argument>
void Send(const SceneObject* object, void (Handler::*callback)(Parameter), const Argument& value) {
  for (Handler* handler : HandlersOn<Handler>(object)) {
    Guarded([&] { (handler->*callback)(value); });
  }
}

SceneObject* TopmostAt(Vec2 point) {
  const auto hits = Input::RaycastAll(point);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace

void PointerRouter::Press(Vec2 point) {
  // A press that arrives while another is held cancels that one first.
  End(true);
  isPressed_ = true;
  event_ = {.position = point, .pressPosition = point, .hit = TopmostAt(point)};
  pressed_ = NearestWith<PointerHandler>(event_.hit);
  dragged_ = NearestWith<DragHandler>(event_.hit);
  Hover(pressed_);
  Send(pressed_, &PointerHandler::OnPointerDown, event_);
}

void PointerRouter::Move(Vec2 point) {
  if (!isPressed_ || point == event_.position) return;
  event_.delta = point - event_.position;
  event_.position = point;
  event_.hit = TopmostAt(point);
  Hover(NearestWith<PointerHandler>(event_.hit));
  // The threshold holds back only the start; once dragging, the smallest move is sent.
  if (dragged_ && !isDragging_ && Distance(point, event_.pressPosition) > kDragThreshold) {
    BeginDrag();
  }
  if (isDragging_) Send(dragged_, &DragHandler::OnDrag, event_);
}

void PointerRouter::BeginDrag() {
  isDragging_ = true;
  // An object that takes both keeps its press and can still be clicked after the drag. Any other
  // loses it here, and the null left in `pressed_` keeps `End` from sending it a second release.
  if (pressed_.Get() != dragged_.Get()) {
    PointerEvent taken = event_;
    taken.cancelled = true;
    Send(std::exchange(pressed_, nullptr), &PointerHandler::OnPointerUp, taken);
  }
  Send(dragged_, &DragHandler::OnBeginDrag, event_);
}

void PointerRouter::Release(Vec2 point) {
  Move(point);
  End(false);
}

void PointerRouter::End(bool cancelled) {
  // Clearing the flag first makes a repeated call, even from a handler, do nothing.
  if (!std::exchange(isPressed_, false)) return;
  event_.cancelled = cancelled;
  // Looked up again because `Move` returns early for an unchanged point, while the scene may have
  // changed.
  event_.hit = TopmostAt(event_.position);
  const bool isClick = !cancelled && NearestWith<PointerHandler>(event_.hit) == pressed_.Get();
  Send(pressed_, &PointerHandler::OnPointerUp, event_);
  if (isClick) Send(pressed_, &PointerHandler::OnPointerClick, event_);
  if (std::exchange(isDragging_, false)) Send(dragged_, &DragHandler::OnEndDrag, event_);
  Hover(nullptr);
}

void PointerRouter::Hover(SceneObject* object) {
  if (object == hovered_.Get()) return;
  // `hovered_` already holds the new object while the old one's handlers run.
  Send(std::exchange(hovered_, object), &PointerHandler::OnPointerExit, event_);
  Send(object, &PointerHandler::OnPointerEnter, event_);
}

void PointerRouter::Wheel(Vec2 point, float notches) {
  Send(NearestWith<DragHandler>(TopmostAt(point)), &DragHandler::OnWheel, notches);
}

}  // namespace tarsel
