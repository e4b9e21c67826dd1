#pragma once

#include <functional>

#include "platform/base/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Pointer.h"

namespace tarsel {

// An invisible touch area that can pass its clicks on to what lies under it.
class NonDrawingGraphic : public Graphic, public PointerHandler {
 public:
  using NonDrawClickedEvent = Event<const PointerEvent&>;
  using NonDrawPointerDownEvent = Event<const PointerEvent&>;
  using NonDrawPointerUpEvent = Event<const PointerEvent&>;
  using NonDrawPointerEnterEvent = Event<>;
  using NonDrawPointerExitEvent = Event<>;
  using HandlerFunction = void (PointerHandler::*)(const PointerEvent&);

  // Off, there are no clicks; the other events still come.
  bool Interactable() const { return m_Interactable; }
  void SetInteractable(bool interactable) { m_Interactable = interactable; }
  // On, the object below gets each click too.
  bool PostEvent() const { return m_PostEvent; }
  void SetPostEvent(bool post) { m_PostEvent = post; }

  void Press(const PointerEvent& eventData);
  // Hands the event to the topmost other object under the pointer, and to that one only.
  static void PassEvent(const PointerEvent& data, HandlerFunction function);

  void OnPointerClick(const PointerEvent& event) override { Press(event); }
  void OnPointerDown(const PointerEvent& event) override { onDown.Raise(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp.Raise(event); }
  void OnPointerEnter(const PointerEvent&) override { onEnter.Raise(); }
  void OnPointerExit(const PointerEvent&) override { onExit.Raise(); }
  void Bind(Fields& fields) override;

  NonDrawClickedEvent onClick;
  NonDrawPointerDownEvent onDown;
  NonDrawPointerUpEvent onUp;
  NonDrawPointerEnterEvent onEnter;
  NonDrawPointerExitEvent onExit;

 private:
  bool m_Interactable = true;
  bool m_PostEvent = false;
};

}  // namespace tarsel
