#pragma once

#include <functional>

#include "backend/user/PelkUser.h"
#include "core/Singleton.h"
#include "platform/base/Event.h"

namespace tarsel {

/// Holds the backend account and keeps it across launches. Before the first login it is a local
/// record without an id.
class PelkUserInfoCache : public Singleton<PelkUserInfoCache> {
 public:
  using Observer = std::function<void()>;

  static constexpr const char* PelkMessageSetUser = "set_user";
  static constexpr const char* PelkMessageUserCardClaimed = "user_card_claimed";
  static constexpr const char* VOPA_LOCAL_SAVED_USER_INFO_KEY = "vopa_local_user_info";

  /// A change made through this is not saved.
  PelkUser& CurrentUser() { return currentUser; }

  /// Replaces and saves the user. One without an id is ignored.
  void ReloadUser(const std::optional<PelkUser>& user);
  /// Takes only the coins, and does not save.
  void UpdateCoinsInfo(const std::optional<PelkUser>& user);
  /// Forgets the account, so that the next login makes a new one.
  void DeleteUserFromDevice();

  // Message handlers: each reloads the user from JSON and answers "complete".
  std::string setUser(const std::string& userJson);
  std::string userCardClaimed(const std::string& userJson);

  // An observer ends with its owner.
  void AddUserFirstLoadedObserver(const Tracked* owner, Observer action) {
    userFirstLoadedObservers.Subscribe(owner, std::move(action));
  }
  void RemoveUserFirstLoadedObserver(const Tracked* owner) {
    userFirstLoadedObservers.Unsubscribe(owner);
  }
  void AddUserReLoadedObservers(const Tracked* owner, Observer action) {
    userReLoadedObservers.Subscribe(owner, std::move(action));
  }
  void RemoveUserReLoadedObservers(const Tracked* owner) {
    userReLoadedObservers.Unsubscribe(owner);
  }
  void AddCoinsChangedObserver(const Tracked* owner, Observer action) {
    coinsChangedObservers.Subscribe(owner, std::move(action));
  }
  void RemoveCoinsChangedObserver(const Tracked* owner) {
    coinsChangedObservers.Unsubscribe(owner);
  }
  void AddUserClaimCardObservers(const Tracked* owner, Observer action) {
    userClaimCardObservers.Subscribe(owner, std::move(action));
  }
  void RemoveUserClaimCardObservers(const Tracked* owner) {
    userClaimCardObservers.Unsubscribe(owner);
  }

 private:
  static PelkUser findLocalUser();
  static std::optional<PelkUser> fetchLocalSavedUser();
  static void saveUserInfo(const PelkUser& user);

  Event<> userFirstLoadedObservers;
  Event<> userReLoadedObservers;
  Event<> coinsChangedObservers;
  Event<> userClaimCardObservers;
  PelkUser currentUser = findLocalUser();
};

}  // namespace tarsel
