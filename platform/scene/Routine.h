#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tarsel {

struct RoutineRun;

/// A frame-stepped coroutine. It does nothing until a component starts it or another routine awaits
/// it. Parameters go by value, and a routine is never a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  /// An empty routine, which ends at once.
  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  // Awaiting a routine runs it at once, as part of the awaiting one.
  bool await_ready() const { return !handle_; }
  Handle await_suspend(Handle caller) const {
    handle_.promise().caller = caller;
    handle_.promise().run = caller.promise().run;
    return handle_;
  }
  void await_resume() const {
    if (handle_ && handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
  }

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// A started routine. Empty by default; every operation is safe after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<RoutineRun> run_;
};

/// What a routine awaits; made by the functions below.
struct [[nodiscard]] RoutineWait {
  std::function<bool()> isOver;
  bool atEndOfFrame = false;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle waiting);
  void await_resume() const {}
};

// Each of these gives up at least one frame.
RoutineWait NextFrame();
RoutineWait Seconds(double scaledSeconds);
RoutineWait RealSeconds(double unscaledSeconds);
/// `condition` is asked once a frame.
RoutineWait Until(std::function<bool()> condition);
RoutineWait While(std::function<bool()> condition);
RoutineWait Finished(RoutineHandle routine);

/// Resumes after the late updates of this frame, or of the next when those are over.
RoutineWait EndOfFrame();

}  // namespace tarsel
