/*
 * Buffers input and hands it to the scene frame by frame. The Queue functions only append to one
 * queue; Dispatch takes events from it, and Deliver sends each to the pointer router or to the
 * text and key events. The flags and points that Dispatch and Deliver leave in the shared State
 * are what Touch, TouchBegan and Touches report until the next Dispatch.
 */
#include "platform/ui/Input.h"

#include <deque>

#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/SceneWalk.h"

namespace tarsel {
namespace {

struct Queued {
  // Order matters: Dispatch treats everything up to Cancel as part of a touch, so a new pointer
  // kind belongs before Wheel only if it should claim a frame.
  enum class Kind { Press, Move, Release, Cancel, Wheel, Text, Key };
  Kind kind;
  Vec2 point;
  float notches = 0;
  std::string text;
  Key key = Key::Enter;
};
using Kind = Queued::Kind;

struct State {
  std::deque<Queued> queue;
  PointerRouter router;
  bool began = false;
  bool released = false;
  Vec2 pressPoint;
  Vec2 lastPoint;  // at the end of the last frame
};

State& TheState() {
  // Never deleted, so it stays usable while other static objects are destroyed at exit.
  static auto* state = new State;
  return *state;
}

// The marks must sit on an enabled component: a raycast graphic, a pointer handler or a drag
// handler.
bool TakesPointer(const SceneObject& object) {
  return std::ranges::any_of(object.Components(), [](const auto& owned) {
    const Component* component = owned.get();
    const auto* graphic = dynamic_cast<const Graphic*>(component);
    return component->Enabled() && ((graphic && graphic->RaycastTarget()) ||
                                    dynamic_cast<const PointerHandler*>(component) ||
                                    dynamic_cast<const DragHandler*>(component));
  });
}

void Deliver(const Queued& event, State& state) {
  switch (event.kind) {
    case Kind::Press:
      state.began = true;
      // Moving lastPoint here too keeps the jump from the pointer's earlier place out of
      // deltaPosition.
      state.pressPoint = state.lastPoint = event.point;
      return state.router.Press(event.point);
    case Kind::Move:
      return state.router.Move(event.point);
    case Kind::Release:
      // Read before the router handles the release. A release without a press leaves it false, and
      // so reports no touch.
      state.released = state.router.IsPressed();
      return state.router.Release(event.point);
    case Kind::Cancel:
      return state.router.Cancel();
    case Kind::Wheel:
      return PointerRouter::Wheel(event.point, event.notches);
    case Kind::Text:
      return Input::OnText().Raise(event.text);
    case Kind::Key:
      return Input::OnKey().Raise(event.key);
  }
}

}  // namespace

std::optional<Vec2> Input::Touch() {
  const State& state = TheState();
  // The released flag keeps the touch visible for the frame in which it ends.
  if (!state.router.IsPressed() && !state.released) return std::nullopt;
  return state.router.Position();
}

bool Input::TouchBegan() { return TheState().began; }

std::vector<Touch> Input::Touches() {
  const std::optional<Vec2> position = Touch();
  if (!position) return {};
  const State& state = TheState();
  // Later tests override earlier ones: an end beats a beginning, and both beat movement.
  TouchPhase phase = *position == state.lastPoint ? TouchPhase::Stationary : TouchPhase::Moved;
  if (state.began) phase = TouchPhase::Began;
  if (state.released) phase = TouchPhase::Ended;
  return {{.position = *position,
           .rawPosition = state.pressPoint,
           .deltaPosition = *position - state.lastPoint,
           .deltaTime = Time::UnscaledDeltaTime(),
           .tapCount = 1,
           .phase = phase}};
}

std::vector<SceneObject*> Input::RaycastAll(Vec2 point) {
  std::vector<SceneObject*> hits;
  WalkScene([&](const SceneVisit& visit) {
    // A transform with a zero determinant has no inverse, so the point could not be brought into
    // the object's own space.
    if (!visit.takesPointer || visit.transform.Determinant() == 0) return false;
    if (!visit.clip.Contains(point)) return false;
    if (visit.rect.Contains(visit.transform.Unapply(point)) && TakesPointer(*visit.object)) {
      hits.push_back(visit.object);
    }
    return true;
  });
  std::ranges::reverse(hits);
  return hits;
}

Event<const std::string&>& Input::OnText() {
  static Event<const std::string&> event;
  return event;
}

Event<Key>& Input::OnKey() {
  static Event<Key> event;
  return event;
}

void Input::QueuePress(Vec2 point) { TheState().queue.push_back({Kind::Press, point}); }

void Input::QueueMove(Vec2 point) {
  auto& queue = TheState().queue;
  // Moves in a row collapse into the latest one, so a fast pointer does not build up a backlog. A
  // press or release between two moves keeps them apart.
  if (!queue.empty() && queue.back().kind == Kind::Move) queue.pop_back();
  queue.push_back({Kind::Move, point});
}

void Input::QueueRelease(Vec2 point) { TheState().queue.push_back({Kind::Release, point}); }

void Input::QueueCancel() { TheState().queue.push_back({Kind::Cancel}); }

void Input::QueueWheel(Vec2 point, float notches) {
  TheState().queue.push_back({Kind::Wheel, point, notches});
}

void Input::QueueText(std::string text) {
  TheState().queue.push_back({.kind = Kind::Text, .text = std::move(text)});
}

void Input::QueueKey(Key key) { TheState().queue.push_back({.kind = Kind::Key, .key = key}); }

void Input::Dispatch() {
  State& state = TheState();
  // Cleared before anything is delivered, so each flag lasts from one dispatch to the next. The
  // last point is likewise taken before new events move the router.
  state.began = state.released = false;
  state.lastPoint = state.router.Position();
  // A press, a move and a release each get a frame of their own, so that the quickest drag is
  // still picked up, followed and dropped in that order.
  for (bool touched = false; !touched && !state.queue.empty();) {
    const Queued event = std::move(state.queue.front());
    // The event leaves the queue before delivery, so it is not repeated whatever its handler does.
    state.queue.pop_front();
    // Judged before delivery, while a release still finds the press in place. A press and release
    // queued together take two frames; wheel, text, keys and moves without a press do not end the
    // loop.
    touched = event.kind == Kind::Press || (state.router.IsPressed() && event.kind <= Kind::Cancel);
    Guarded([&] { Deliver(event, state); });
  }
}

}  // namespace tarsel
