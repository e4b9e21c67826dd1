#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/animation/Tween.h"

namespace tarsel {

/// A tween or sequence on its own timeline. Internal to the tweens.
struct TweenState {
  using Setter = std::function<void(float)>;
  struct Part {
    float start = 0;
    std::shared_ptr<TweenState> tween;
  };

  Ref<const Tracked> owner;
  float duration = 0;  // of one loop
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::function<float(float)> ease;
  /// Reads the start value and gives the setter, which takes the eased progress.
  std::function<Setter()> prepare;
  std::vector<Part> parts;  // by start time
  float lastAppendStart = 0;
  Tween::Callback onStart, onUpdate, onStepComplete, onComplete;
  bool unscaled = false;
  bool nested = false;
  bool killed = false;
  bool completed = false;
  double elapsed = 0;

  bool IsAlive() const { return !killed && owner; }
  /// With the delay; an endless tween counts as one loop.
  float Length() const;
  void Add(float start, std::shared_ptr<TweenState> part);
  /// Moves on to that time, running the callbacks that lie on the way.
  void PlayTo(double time);

 private:
  void Show(double loopTime, bool withCallbacks);
  void ShowSilently(double time);
  void Rewind();
  void Call(const Tween::Callback& callback) const;

  Setter apply_;
  int loop_ = 0;
  bool started_ = false;
};

}  // namespace tarsel
