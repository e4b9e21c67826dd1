/*
 * Delivers numbered notifications to the listeners registered under the same number. The map holds
 * one list per key: registering appends to it, removing takes from it, and sending works on a copy
 * of it.
 */
#include "core/events/NotificationManager.h"

#include <algorithm>
#include <iterator>

#include "platform/scene/SceneObject.h"

namespace tarsel {

// The same listener may register twice and is then called twice. Dead listeners are swept out
// here.
void NotificationManager::RegisterListener(std::uint32_t eventKey, NotificationDelegate listener) {
  auto& listeners = eventListeners[eventKey];
  std::erase_if(listeners, std::not_fn(&NotificationDelegate::IsAlive));
  listeners.push_back(std::move(listener));
}

bool NotificationManager::HasEventListener(std::uint32_t eventKey) const {
  const auto entry = eventListeners.find(eventKey);
  return entry != eventListeners.end() &&
         std::ranges::any_of(entry->second, &NotificationDelegate::IsAlive);
}

void NotificationManager::RemoveListener(std::uint32_t eventKey,
                                         const NotificationDelegate& listener) {
  const auto entry = eventListeners.find(eventKey);
  if (entry == eventListeners.end()) return;
  auto& listeners = entry->second;
  const auto last = std::find(listeners.rbegin(), listeners.rend(), listener);
  // A reverse iterator's base() lies one past its element, hence the step back. Removing A from A,
  // B, A leaves A, B.
  if (last != listeners.rend()) listeners.erase(std::prev(last.base()));
  if (listeners.empty()) eventListeners.erase(entry);
}

void NotificationManager::SendNotification(std::uint32_t eventKey, SceneObject* sender,
                                           std::vector<std::any> param) {
  const auto entry = eventListeners.find(eventKey);
  if (entry == eventListeners.end()) return;
  const Notification notification{sender, std::move(param), eventKey};
  // A copy, because a listener usually removes the whole key.
  const auto listeners = entry->second;
  // A listener removed during this loop is still called while its owner lives; one whose owner has
  // gone does nothing.
  for (const auto& listener : listeners) listener(notification);
}

void NotificationManager::SendNotification(std::uint32_t eventKey, std::vector<std::any> param) {
  SendNotification(eventKey, nullptr, std::move(param));
}

}  // namespace tarsel
