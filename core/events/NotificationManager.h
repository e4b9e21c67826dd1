#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <vector>

#include "core/Singleton.h"
#include "core/events/Listener.h"

namespace tarsel {

class SceneObject;

struct NotifyConstant {
  /// A rewarded video has ended. Parameters: whether it earned the reward (bool), and the way it
  /// ended (std::string: "real_ads", "local_ads" or "timeout_callback").
  static constexpr std::uint32_t VideoComplete = 100;
};

struct Notification {
  Ref<SceneObject> sender;
  std::vector<std::any> param;
  std::uint32_t name = 0;  ///< the key it was sent under
};

using NotificationDelegate = Listener<Notification>;

/// One-off messages by number, between parts of the game that do not know each other.
class NotificationManager : public Singleton<NotificationManager> {
 public:
  void RegisterListener(std::uint32_t eventKey, NotificationDelegate listener);
  /// Listeners whose owner is gone do not count.
  bool HasEventListener(std::uint32_t eventKey) const;
  /// Removes its last registration.
  void RemoveListener(std::uint32_t eventKey, const NotificationDelegate& listener);
  void RemoveListener(std::uint32_t eventKey) { eventListeners.erase(eventKey); }

  /// Calls the listeners that the key has at this moment, in the order they registered.
  void SendNotification(std::uint32_t eventKey, SceneObject* sender, std::vector<std::any> param);
  void SendNotification(std::uint32_t eventKey, std::vector<std::any> param);

 private:
  std::map<std::uint32_t, std::vector<NotificationDelegate>> eventListeners;
};

}  // namespace tarsel
