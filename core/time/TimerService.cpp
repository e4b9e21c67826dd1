/*
 * Files timer tasks by due time and runs their callbacks from the frame update. Each frame brings
 * the filed tasks up to date with the service's clock, then fires the finished ones. Re-arming,
 * resuming and repeating all go through `ChangeTimerTask`, which keeps a task's map key equal to
 * its scheduled time. A sync with the backend only records an offset; the clock that drives the
 * tasks is not corrected by it.
 */
#include "core/time/TimerService.h"

#include <algorithm>
#include <vector>

#include "backend/Client.h"
#include "core/time/TimeUtils.h"
#include "platform/base/Log.h"

namespace tarsel {

TARSEL_COMPONENT(TimerService);

TimerService::TaskHandle TimerService::AddTimerTask(DateTime initialTime, DateTime scheduledTime,
                                                    TimerTask::Callback callback, bool repetitive) {
  auto task =
      std::make_shared<TimerTask>(initialTime, scheduledTime, std::move(callback), repetitive);
  _registeredEvents.emplace(scheduledTime, task);
  return task;
}

TimerService::TaskHandle TimerService::ChangeTimerTask(TaskHandle task, DateTime initialTime,
                                                       DateTime scheduledTime,
                                                       TimerTask::Callback callback,
                                                       bool repetitive) {
  if (!task) return nullptr;
  // The due time is the map key and cannot change in place, so the old entry goes first. Otherwise
  // the task would be filed twice.
  CancelTimerTask(task);
  task->Init(initialTime, scheduledTime, std::move(callback), repetitive);
  _registeredEvents.emplace(scheduledTime, task);
  return task;
}

bool TimerService::CancelTimerTask(const TaskHandle& task) {
  // Found by identity and not by key, since several tasks may share a due time.
  return std::erase_if(_registeredEvents, [&](const auto& entry) { return entry.second == task; }) >
         0;
}

void TimerService::PauseTimerTask(const TaskHandle& task) {
  if (task && !task->IsFinished()) task->Pause(UtcNow());
}

void TimerService::ResumeTimerTask(const TaskHandle& task) {
  if (!task || task->IsFinished()) return;
  const TimeSpan away = task->Resume(UtcNow());
  if (away <= TimeSpan()) return;
  // Both times move, so the interval and the progress are kept. A task from 10:00 to 10:10, paused
  // at 10:04 and resumed at 10:09, now runs from 10:05 to 10:15 and is still at 40%.
  ChangeTimerTask(task, task->InitialTime() + away, task->ScheduledTime() + away,
                  task->TimerScheduledCallback(), task->IsRepetitive());
}

void TimerService::IsValidLocalTime(const std::function<void(bool)>& callback) const {
  if (callback) callback(true);
}

void TimerService::SyncTimeFromServer(const std::function<void(bool)>& callback) {
  const auto onTime = [self = Ref<TimerService>(this), callback](const auto& output) {
    if (self && output) self->NoteServerTime(output->utc_time);
    if (callback) callback(output.has_value());
  };
  Client::SyncTime(onTime, [callback](const auto&...) {
    if (callback) callback(false);
  });
}

void TimerService::NoteServerTime(std::int64_t utcMillis) {
  _lastPauseTime = DateTime::MinValue();
  _lastSyncedServerTime = TimeUtils::UtcMillisecondsToDateTime(utcMillis);
  // Positive when the device is ahead: 12:00:30 here against 12:00:00 there gives 30 seconds.
  // `DebugOffset` is part of it.
  _serverOffset = UtcNow() - _lastSyncedServerTime;
}

void TimerService::OnCreate() {
  const TimerService* first = Existing();
  // A second instance removes its own object, and the first one stays in charge.
  if (first && first != this) return Destroy(Object());
  Scenes::KeepAcrossLoads(Object());
}

void TimerService::Start() { StartRoutine(KeepSyncInterval()); }

// The beat for server-time checks. None is made while the device's clock is trusted.
Routine TimerService::KeepSyncInterval() {
  while (true) co_await Seconds(SYNC_SERVER_TIME_INTERVAL_IN_SECONDS);
}

void TimerService::Update() {
  // Firing changes the map, which must not happen while the loop walks it. The list keeps the
  // order of due times.
  std::vector<TaskHandle> finished;
  for (const auto& [due, task] : _registeredEvents) {
    task->Update(UtcNow());
    if (task->IsFinished()) finished.push_back(task);
  }
  for (const TaskHandle& task : finished) Fire(task);
}

void TimerService::Fire(const TaskHandle& task) {
  // A copy, because the callback may give its own task another.
  const TimerTask::Callback callback = task->TimerScheduledCallback();
  if (task->IsRepetitive()) {
    const DateTime due = task->ScheduledTime();
    // Counted from the old due time, not from now, so delays do not add up. A task due at 10:00
    // with a 5-minute interval, first updated at 10:12, fires for 10:00, 10:05 and 10:10 in
    // successive frames.
    ChangeTimerTask(task, due, due + task->InitialRemainingTime(), callback, true);
  } else {
    CancelTimerTask(task);
  }
  // The callback runs after the refiling or removal, so what it does to its own task stands.
  if (callback) Guarded(callback);
}

void TimerService::OnApplicationPause(bool paused) {
  _onApplicationPaused = paused;
  // Keeps the first pause since the last noted server time; later ones do not overwrite it.
  if (paused && _lastPauseTime == DateTime::MinValue()) _lastPauseTime = UtcNow();
  OnGameApplicationPaused.Raise(_onApplicationPaused);
}

}  // namespace tarsel
