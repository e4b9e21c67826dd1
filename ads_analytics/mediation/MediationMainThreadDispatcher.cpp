#include "ads_analytics/mediation/MediationMainThreadDispatcher.h"

#include <deque>
#include <mutex>

#include "platform/base/Log.h"

namespace tarsel {
namespace {

struct ExecutionQueue {
  // Recursive, because the actions run under it and may queue more.
  std::recursive_mutex lock;
  std::deque<std::function<void()>> actions;
};

// Never destroyed: the SDK's threads may still call while the process ends.
ExecutionQueue& Queue() {
  static auto* const queue = new ExecutionQueue();
  return *queue;
}

}  // namespace

TARSEL_COMPONENT(MediationMainThreadDispatcher);

void MediationMainThreadDispatcher::Enqueue(std::function<void()> action) {
  const std::scoped_lock guard(Queue().lock);
  Queue().actions.push_back(std::move(action));
}

void MediationMainThreadDispatcher::Enqueue(Routine routine) {
  Enqueue([routine = std::make_shared<Routine>(std::move(routine))] {
    if (*routine) Instance().StartRoutine(std::move(*routine));
  });
}

Routine MediationMainThreadDispatcher::ActionWrapper1(std::function<void()> action) {
  co_await EndOfFrame();
  action();
}

void MediationMainThreadDispatcher::Update() {
  auto& [lock, actions] = Queue();
  const std::scoped_lock guard(lock);
  while (!actions.empty()) {
    const std::function<void()> action = std::move(actions.front());
    actions.pop_front();
    if (action) Guarded(action);
  }
}

}  // namespace tarsel
