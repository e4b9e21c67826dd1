/*
 * Creates tweens and drives them frame by frame. Begin puts a TweenState into the shared list
 * Playing, and StepAll advances each entry's clock, lets PlayTo do the work and removes what has
 * ended. The factories differ only in how they read and write the animated value, while the
 * setters change the state behind the handle. Adding a tween to a sequence marks it as nested;
 * from then on the sequence owns it and gives it its time. Handles hold weak pointers, so they
 * keep nothing alive.
 */
#include "platform/animation/Tween.h"

#include "platform/animation/Curve.h"
#include "platform/animation/TweenState.h"
#include "platform/base/Log.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"

namespace tarsel {
namespace {

// Never destroyed, so it can still be used while other static objects are torn down at exit.
std::vector<std::shared_ptr<TweenState>>& Playing() {
  static auto* playing = new std::vector<std::shared_ptr<TweenState>>;
  return *playing;
}

}  // namespace

void Tween::StepAll() {
  // Goes over a copy, because callbacks may start tweens and so change the list; those first move
  // in the next step.
  for (const auto& state : std::vector(Playing())) {
    if (state->nested) continue;
    state->elapsed += state->unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    try {
      state->PlayTo(state->elapsed);
    } catch (const std::exception& error) {
      Log::Exception(error);
      // A tween that throws is ended, so it does not throw again each frame, and the others play
      // on.
      state->killed = true;
    }
  }
  // Nested tweens leave the list here; their sequence holds its own shared pointer to them.
  std::erase_if(Playing(), [](const auto& state) {
    return state->nested || state->completed || !state->IsAlive();
  });
}

Tween Tween::Begin(const Tracked* owner, float duration,
                   std::function<std::function<void(float)>()> prepare) {
  const auto state = std::make_shared<TweenState>();
  state->owner = owner;
  state->duration = std::max(duration, 0.f);
  state->prepare = std::move(prepare);
  // The list is what keeps the state alive, as the returned handle is only weak.
  Playing().push_back(state);
  return Tween(state);
}

// Reads the start value inside `prepare`, which PlayTo calls once the delay is over, so a change
// made before then is taken into account. The target is also the owner, which ties the tween's
// life to it.
template <class Target, class Get, class Set, class T>
Tween Tween::Property(Target* target, Get get, Set set, T to, float duration) {
  const auto prepare = [=]() -> TweenState::Setter {
    const T from = std::invoke(get, target);
    return [=](float t) { std::invoke(set, target, Lerp(from, to, t)); };
  };
  return Begin(target, duration, prepare).SetEase(Ease::OutQuad);
}

// Reads the pair afresh on each step and replaces one coordinate, so a MoveX and a MoveY can run
// on the same object together without undoing each other.
template <class Get, class Set>
Tween Tween::Axis(SceneObject* target, Get get, Set set, float Vec2::* axis, float to,
                  float duration) {
  const auto getAxis = [=](SceneObject* object) { return std::invoke(get, object).*axis; };
  const auto setAxis = [=](SceneObject* object, float value) {
    Vec2 position = std::invoke(get, object);
    position.*axis = value;
    std::invoke(set, object, position);
  };
  return Property(target, getAxis, setAxis, to, duration);
}

template <class Change>
Tween Tween::With(Change change) const {
  // Once the state is gone the change is skipped, and the handle is still returned so that chained
  // calls work.
  if (const auto state = state_.lock()) change(*state);
  return *this;
}

Tween Tween::Value(const Tracked* owner, float from, float to, float duration,
                   std::function<void(float)> apply) {
  TweenState::Setter setter = [from, to, apply = std::move(apply)](float t) {
    apply(Lerp(from, to, t));
  };
  return Begin(owner, duration,
               [setter = std::move(setter)]() mutable { return std::move(setter); })
      .SetEase(Ease::OutQuad);
}

Tween Tween::Delay(const Tracked* owner, float seconds, Callback callback) {
  // Has nothing to animate; its duration only puts off the completion callback.
  return Begin(owner, seconds, nullptr).OnComplete(std::move(callback));
}

// Starts with a duration of 0, which grows as parts are added. No ease is set, so the parts run at
// their own pace.
Tween Tween::Sequence(const Tracked* owner) { return Begin(owner, 0, nullptr); }

using Node = SceneObject;

Tween Tween::Move(Node* target, Vec2 to, float duration) {
  return Property(target, &Node::Position, &Node::SetPosition, to, duration);
}
Tween Tween::MoveX(Node* target, float to, float duration) {
  return Axis(target, &Node::Position, &Node::SetPosition, &Vec2::x, to, duration);
}
Tween Tween::MoveY(Node* target, float to, float duration) {
  return Axis(target, &Node::Position, &Node::SetPosition, &Vec2::y, to, duration);
}
Tween Tween::LocalMove(Node* target, Vec2 to, float duration) {
  return Property(target, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}
Tween Tween::LocalMoveX(Node* target, float to, float duration) {
  return Axis(target, &Node::LocalPosition, &Node::SetLocalPosition, &Vec2::x, to, duration);
}
Tween Tween::LocalMoveY(Node* target, float to, float duration) {
  return Axis(target, &Node::LocalPosition, &Node::SetLocalPosition, &Vec2::y, to, duration);
}
Tween Tween::AnchoredMove(Node* target, Vec2 to, float duration) {
  return Property(target, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, duration);
}
Tween Tween::AnchoredMoveX(Node* target, float to, float duration) {
  return Axis(target, &Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::x, to, duration);
}
Tween Tween::AnchoredMoveY(Node* target, float to, float duration) {
  return Axis(target, &Node::AnchoredPosition, &Node::SetAnchoredPosition, &Vec2::y, to, duration);
}
Tween Tween::Resize(Node* target, Vec2 sizeDelta, float duration) {
  return Property(target, &Node::SizeDelta, &Node::SetSizeDelta, sizeDelta, duration);
}
Tween Tween::Scale(Node* target, Vec2 to, float duration) {
  // The lambda picks the Vec2 overload, since SetScale also takes a single number.
  const auto set = [](Node* object, Vec2 scale) { object->SetScale(scale); };
  return Property(target, &Node::Scale, set, to, duration);
}
Tween Tween::Scale(Node* target, float to, float duration) {
  return Scale(target, Vec2{to, to}, duration);
}
Tween Tween::Rotate(Node* target, float degrees, float duration) {
  return Property(target, &Node::Rotation, &Node::SetRotation, degrees, duration);
}
Tween Tween::Fade(Graphic* target, float alpha, float duration) {
  return Property(target, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}
Tween Tween::Fade(Group* target, float alpha, float duration) {
  return Property(target, &Group::Alpha, &Group::SetAlpha, alpha, duration);
}
Tween Tween::Tint(Graphic* target, Color to, float duration) {
  return Property(target, &Graphic::Color, &Graphic::SetColor, to, duration);
}
Tween Tween::Fill(Image* target, float amount, float duration) {
  return Property(target, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

void Tween::KillAll(const Tracked* owner, bool complete) {
  for (const auto& state : std::vector(Playing())) {
    // Skips nested tweens even if their owner matches; they end with their sequence. The copy of
    // the list lets completion callbacks start new tweens.
    if (!state->nested && state->owner.Get() == owner) Tween(state).Kill(complete);
  }
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenState& state) { state.ease = [ease](float t) { return Eased(ease, t); }; });
}
Tween Tween::SetEase(const Curve& curve) const {
  // Captures a copy of the curve, so the caller's need not outlive the tween.
  return With(
      [&](TweenState& state) { state.ease = [curve](float t) { return curve.Evaluate(t); }; });
}
Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenState& state) { state.delay = seconds; });
}
Tween Tween::SetLoops(int count, LoopType type) const {
  return With([&](TweenState& state) {
    state.loops = count;
    state.loopType = type;
  });
}
Tween Tween::SetUnscaled() const {
  return With([](TweenState& state) { state.unscaled = true; });
}
Tween Tween::OnStart(Callback callback) const {
  return With([&](TweenState& state) { state.onStart = std::move(callback); });
}
Tween Tween::OnUpdate(Callback callback) const {
  return With([&](TweenState& state) { state.onUpdate = std::move(callback); });
}
Tween Tween::OnStepComplete(Callback callback) const {
  return With([&](TweenState& state) { state.onStepComplete = std::move(callback); });
}
Tween Tween::OnComplete(Callback callback) const {
  return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& tween) const {
  // The part starts at the current end, and that time is kept for Join. After appending 1 s and
  // then 2 s, the second starts at 1, a joined tween also starts at 1, and the sequence lasts 3 s
  // unless the joined one runs longer.
  return With([](TweenState& state) { state.lastAppendStart = state.duration; }).Join(tween);
}
Tween Tween::Join(const Tween& tween) const {
  return With([&](TweenState& state) { Insert(state.lastAppendStart, tween); });
}
Tween Tween::Insert(float time, const Tween& tween) const {
  return With([&](TweenState& state) {
    // An empty handle or one whose tween is gone adds nothing.
    if (auto part = tween.state_.lock()) state.Add(time, std::move(part));
  });
}
Tween Tween::AppendInterval(float seconds) const {
  return With([&](TweenState& state) {
    // A Join after this starts together with the interval, not with the tween before it.
    state.lastAppendStart = state.duration;
    state.duration += seconds;
  });
}
Tween Tween::AppendCallback(Callback callback) const {
  // The callback is a part of length 0 with the sequence's owner, so it runs when playback reaches
  // its start. InsertCallback works the same way, and a time past the end lengthens the sequence.
  return With([&](TweenState& state) { Append(Delay(state.owner, 0, std::move(callback))); });
}
Tween Tween::InsertCallback(float time, Callback callback) const {
  return With([&](TweenState& state) { Insert(time, Delay(state.owner, 0, std::move(callback))); });
}

bool Tween::IsActive() const {
  const auto state = state_.lock();
  return state && state->IsAlive() && !state->completed;
}

void Tween::Kill(bool complete) const {
  With([complete](TweenState& state) {
    // A tween that loops for ever has no end to jump to, so it is just stopped. `killed` has to be
    // set afterwards, since PlayTo does nothing for a tween that is no longer alive. The state
    // itself stays listed until the next StepAll.
    if (complete && state.loops >= 0) state.PlayTo(state.Length());
    state.killed = true;
  });
}

}  // namespace tarsel
