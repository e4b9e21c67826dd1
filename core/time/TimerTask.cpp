/*
 * Works out the remaining time and progress of one timer from the times handed to it. It reads no
 * clock and does not run the callback: the owner calls `Update`, looks at the finished flag and
 * fires. The minimum date as pause time means that the task is running.
 */
#include "core/time/TimerTask.h"

#include <utility>

#include "platform/base/Math.h"

namespace tarsel {

TimerTask::TimerTask(DateTime initialTime, DateTime scheduledTime, Callback callback,
                     bool repetitive) {
  Init(initialTime, scheduledTime, std::move(callback), repetitive);
}

void TimerTask::Init(DateTime initialTime, DateTime scheduledTime, Callback callback,
                     bool repetitive) {
  _initialTime = initialTime;
  _scheduledTime = scheduledTime;
  _curRemainingTime = _initialRemainingTime = scheduledTime - initialTime;
  _timerScheduledCallback = std::move(callback);
  _repetitive = repetitive;
}

void TimerTask::ChangeTimer(DateTime initialTime, DateTime scheduledTime, Callback callback,
                            bool repetitive) {
  Init(initialTime, scheduledTime, std::move(callback), repetitive);
}

void TimerTask::Update(DateTime now) {
  if (IsPaused()) return;
  // Cut off at zero, so an overdue task also counts as finished in the next line.
  _curRemainingTime = std::max(_scheduledTime - now, TimeSpan());
  _isFinished = _curRemainingTime == TimeSpan();

  const auto remaining = static_cast<float>(_curRemainingTime.TotalSeconds());
  const auto interval = static_cast<float>(_initialRemainingTime.TotalSeconds());
  if (_isFinished) {
    _progress = 1;
  } else {
    // With 6 of 10 seconds left this gives 0.4. The interval is zero when both times are equal,
    // and dividing by it must be avoided while that moment is still ahead.
    _progress = interval == 0 ? 0 : Clamp01(1 - remaining / interval);
  }
}

TimeSpan TimerTask::Resume(DateTime resumeTime) {
  const TimeSpan away = IsPaused() ? resumeTime - _pauseTime : TimeSpan();
  // Only the pause ends here. Moving the due time by the returned span is left to the caller.
  _pauseTime = DateTime::MinValue();
  return away;
}

}  // namespace tarsel
