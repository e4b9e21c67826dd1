#pragma once

#include <functional>
#include <memory>

#include "platform/animation/Ease.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"

namespace tarsel {

class Graphic;
class Group;
class Image;
class SceneObject;
struct Curve;
struct TweenState;

/// `Incremental` adds the whole change again with every loop.
enum class LoopType { Restart, Yoyo, Incremental };

/// A handle to a running animation; empty by default, and safe to use after the animation ended.
/// A tween plays by itself in scaled seconds, reads its start value when it begins to move, eases
/// quadratically out, and ends with its target or owner.
class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;

  static Tween Value(const Tracked* owner, float from, float to, float duration,
                     std::function<void(float)> apply);
  /// Calls back once after a while.
  static Tween Delay(const Tracked* owner, float seconds, Callback callback);
  /// Empty and linear; fill it in the frame that makes it.
  static Tween Sequence(const Tracked* owner);

  // To a screen, a parent-local or an anchored position.
  static Tween Move(SceneObject* target, Vec2 to, float duration);
  static Tween MoveX(SceneObject* target, float to, float duration);
  static Tween MoveY(SceneObject* target, float to, float duration);
  static Tween LocalMove(SceneObject* target, Vec2 to, float duration);
  static Tween LocalMoveX(SceneObject* target, float to, float duration);
  static Tween LocalMoveY(SceneObject* target, float to, float duration);
  static Tween AnchoredMove(SceneObject* target, Vec2 to, float duration);
  static Tween AnchoredMoveX(SceneObject* target, float to, float duration);
  static Tween AnchoredMoveY(SceneObject* target, float to, float duration);
  static Tween Resize(SceneObject* target, Vec2 sizeDelta, float duration);
  static Tween Scale(SceneObject* target, Vec2 to, float duration);
  static Tween Scale(SceneObject* target, float to, float duration);
  /// To exactly that angle, however many turns away.
  static Tween Rotate(SceneObject* target, float degrees, float duration);
  static Tween Fade(Graphic* target, float alpha, float duration);
  static Tween Fade(Group* target, float alpha, float duration);
  static Tween Tint(Graphic* target, Color to, float duration);
  static Tween Fill(Image* target, float amount, float duration);

  /// Kills the tweens and sequences whose target or owner is exactly `owner`.
  static void KillAll(const Tracked* owner, bool complete = false);

  Tween SetEase(Ease ease) const;
  Tween SetEase(const Curve& curve) const;
  Tween SetDelay(float seconds) const;
  /// A negative count loops for ever.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// Plays on while the time scale is 0.
  Tween SetUnscaled() const;
  Tween OnStart(Callback callback) const;
  Tween OnUpdate(Callback callback) const;
  /// After each loop.
  Tween OnStepComplete(Callback callback) const;
  Tween OnComplete(Callback callback) const;

  // Sequences. A tween that is added plays only as part of the sequence.
  Tween Append(const Tween& tween) const;
  /// Starts together with what was appended last.
  Tween Join(const Tween& tween) const;
  Tween Insert(float time, const Tween& tween) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Callback callback) const;
  Tween InsertCallback(float time, Callback callback) const;

  /// Not yet completed or killed.
  bool IsActive() const;
  /// With `complete` it first jumps to its end and runs its callbacks.
  void Kill(bool complete = false) const;

 private:
  friend class Runtime;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}
  static void StepAll();
  static Tween Begin(const Tracked* owner, float duration,
                     std::function<std::function<void(float)>()> prepare);
  template <class Target, class Get, class Set, class T>
  static Tween Property(Target* target, Get get, Set set, T to, float duration);
  template <class Get, class Set>
  static Tween Axis(SceneObject* target, Get get, Set set, float Vec2::* axis, float to,
                    float duration);
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<TweenState> state_;
};

}  // namespace tarsel
