#pragma once

#include <cstdint>

namespace tarsel {

/// Frame time, in seconds. "Scaled" values stand still while the time scale is 0.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  /// A stall longer than this counts as this long.
  static constexpr float kMaxDeltaTime = 1.f / 3;

  static float DeltaTime() { return unscaledDelta_ * frameScale_; }
  static float UnscaledDeltaTime() { return unscaledDelta_; }
  /// Scaled, with a stall counted in full: for what must keep to the wall clock.
  static float UncappedDeltaTime() { return uncappedDelta_ * frameScale_; }
  /// Scaled time since the first frame.
  static double Now() { return now_; }
  static double UnscaledNow() { return unscaledNow_; }
  static std::int64_t FrameCount() { return frameCount_; }

  static float Scale() { return scale_; }
  /// Takes effect from the next frame.
  static void SetScale(float scale) { scale_ = scale; }

 private:
  friend class Runtime;
  static void Advance(float seconds) {
    uncappedDelta_ = seconds;
    unscaledDelta_ = seconds < kMaxDeltaTime ? seconds : kMaxDeltaTime;
    frameScale_ = scale_;
    now_ += DeltaTime();
    unscaledNow_ += unscaledDelta_;
    ++frameCount_;
  }

  static inline float scale_ = 1;
  static inline float frameScale_ = 1;
  static inline float unscaledDelta_ = 0;
  static inline float uncappedDelta_ = 0;
  static inline double now_ = 0;
  static inline double unscaledNow_ = 0;
  static inline std::int64_t frameCount_ = 0;
};

}  // namespace tarsel
