#pragma once

#include <functional>

#include "platform/time/DateTime.h"

namespace tarsel {

/// A callback that falls due at a UTC time. `TimerService` makes, changes and fires these.
class TimerTask {
 public:
  using Callback = std::function<void()>;

  TimerTask(DateTime initialTime, DateTime scheduledTime, Callback callback, bool repetitive);

  /// Arms the task anew. Its progress and finished flag stay until the next update.
  void Init(DateTime initialTime, DateTime scheduledTime, Callback callback, bool repetitive);
  void ChangeTimer(DateTime initialTime, DateTime scheduledTime, Callback callback,
                   bool repetitive);
  /// Does nothing while the task is paused.
  void Update(DateTime now);
  void Pause(DateTime pauseTime) { _pauseTime = pauseTime; }
  /// Returns how long the task was paused.
  TimeSpan Resume(DateTime resumeTime);

  DateTime InitialTime() const { return _initialTime; }
  DateTime ScheduledTime() const { return _scheduledTime; }
  bool IsFinished() const { return _isFinished; }
  TimeSpan InitialRemainingTime() const { return _initialRemainingTime; }
  TimeSpan RemainingTime() const { return _curRemainingTime; }
  /// From 0 to 1.
  float ProgressPercent() const { return _progress; }
  bool IsRepetitive() const { return _repetitive; }
  const Callback& TimerScheduledCallback() const { return _timerScheduledCallback; }

 private:
  bool IsPaused() const { return _pauseTime != DateTime::MinValue(); }

  DateTime _initialTime;
  DateTime _scheduledTime;
  TimeSpan _curRemainingTime;
  TimeSpan _initialRemainingTime;
  bool _isFinished = false;
  float _progress = 0;
  Callback _timerScheduledCallback;
  bool _repetitive = false;
  DateTime _pauseTime;
};

}  // namespace tarsel
