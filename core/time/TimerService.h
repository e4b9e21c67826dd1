#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "core/MonoSingleton.h"
#include "core/time/TimerTask.h"
#include "platform/base/Event.h"

namespace tarsel {

/// The game's clock, and callbacks at UTC times. These follow the clock, not the time scale, and
/// those that fall due in the background fire in the first frame after it.
class TimerService : public MonoSingleton<TimerService> {
 public:
  using TimerTask = tarsel::TimerTask;
  using TaskHandle = std::shared_ptr<TimerTask>;

  static constexpr int HourToSecond = 3600;
  static constexpr int SYNC_SERVER_TIME_INTERVAL_IN_SECONDS = 300;
  // Limits for a check of the device's clock, which is trusted for now.
  static constexpr TimeSpan MAX_PAUSE_TIME = TimeSpan::FromHours(24);
  static constexpr TimeSpan MIN_PAUSE_TIME = TimeSpan::FromMinutes(-5);
  static constexpr int VAILD_OFFSET_TIME_IN_SECONDS = 600;

  DateTime UtcNow() const { return DateTime::UtcNow() + DebugOffset; }

  // A null task is ignored everywhere.
  TaskHandle AddTimerTask(DateTime initialTime, DateTime scheduledTime,
                          TimerTask::Callback callback, bool repetitive);
  /// Arms the same task anew, also one that has fired, and returns it.
  TaskHandle ChangeTimerTask(TaskHandle task, DateTime initialTime, DateTime scheduledTime,
                             TimerTask::Callback callback, bool repetitive);
  /// False when the task was not pending.
  bool CancelTimerTask(const TaskHandle& task);
  void CancelAllTimerTask() { _registeredEvents.clear(); }
  void PauseTimerTask(const TaskHandle& task);
  /// The task goes on later by as long as it was paused.
  void ResumeTimerTask(const TaskHandle& task);

  // The device's clock is always the one in use, and always taken as right.
  bool IsLocalTime() const { return true; }
  void IsValidLocalTime(const std::function<void(bool)>& callback) const;
  bool IsValidPauseDuration() const { return true; }
  void RefreshServerTime(std::int64_t /*utcTimeFromServer*/) {}
  void ForceUpdate() {}
  /// Notes how far the clock is from the backend's; the callback learns whether that worked.
  void SyncTimeFromServer(const std::function<void(bool)>& callback);
  TimeSpan ServerOffset() const { return _serverOffset; }

  /// The developer panel's shift of the clock.
  TimeSpan DebugOffset;
  Event<bool> OnGameApplicationPaused;

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  Routine KeepSyncInterval();
  void Fire(const TaskHandle& task);
  void NoteServerTime(std::int64_t utcMillis);

  // By due time; tasks of the same moment stay in the order they were filed.
  std::multimap<DateTime, TaskHandle> _registeredEvents;
  TimeSpan _serverOffset;
  DateTime _lastSyncedServerTime;
  DateTime _lastPauseTime;
  bool _onApplicationPaused = false;
};

}  // namespace tarsel
