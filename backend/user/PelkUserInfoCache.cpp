/*
 * Keeps one user in memory, with a saved copy in the preference store. Replies and messages come
 * in through `ReloadUser`, which stores first and then raises the events, so observers already see
 * the new user.
 */
#include "backend/user/PelkUserInfoCache.h"

#include "backend/SavedRecord.h"
#include "backend/device/PelkDeviceCommonInfoFetcher.h"
#include "backend/request/SecretMask.h"

namespace tarsel {

void PelkUserInfoCache::ReloadUser(const std::optional<PelkUser>& user) {
  if (!user || !user->user_id) return;
  // Both comparisons need the old user, so they come before the assignment.
  const bool isFirst = !currentUser.user_id;
  const bool coinsChanged = user->coins != currentUser.coins;
  currentUser = *user;
  saveUserInfo(currentUser);

  if (isFirst) userFirstLoadedObservers.Raise();
  userReLoadedObservers.Raise();
  if (coinsChanged) coinsChangedObservers.Raise();
}

void PelkUserInfoCache::UpdateCoinsInfo(const std::optional<PelkUser>& user) {
  if (!user || user->coins == currentUser.coins) return;
  currentUser.coins = user->coins;
  coinsChangedObservers.Raise();
}

// The saved record must go before `findLocalUser` reads the store again, or the old account would
// come back. No event is raised.
void PelkUserInfoCache::DeleteUserFromDevice() {
  PreferenceStore::Instance().DeleteKey(VOPA_LOCAL_SAVED_USER_INFO_KEY);
  PreferenceStore::Instance().Flush();
  PelkDeviceCommonInfoFetcher::DeleteUserFromDevice();
  currentUser = findLocalUser();
}

std::string PelkUserInfoCache::setUser(const std::string& userJson) {
  Log::Info("Did Set User {}", MaskSecrets(userJson));
  ReloadUser(FromJson<std::optional<PelkUser>>(userJson));
  return "complete";
}

std::string PelkUserInfoCache::userCardClaimed(const std::string& userJson) {
  Log::Info("Did Claim card, User {}", MaskSecrets(userJson));
  ReloadUser(FromJson<std::optional<PelkUser>>(userJson));
  // Comes after the events of the reload, and also when `ReloadUser` ignored the user.
  userClaimCardObservers.Raise();
  return "complete";
}

// Also initializes `currentUser`, so it runs while the cache is still being built. The device's
// name only fills a gap, but its country code replaces the saved one.
PelkUser PelkUserInfoCache::findLocalUser() {
  PelkUser user = fetchLocalSavedUser().value_or(PelkUser{});
  if (!user.name) user.name = PelkDeviceCommonInfoFetcher::DeviceSavedUserName();
  user.country_code = PelkDeviceCommonInfoFetcher::CountryCode();
  return user;
}

std::optional<PelkUser> PelkUserInfoCache::fetchLocalSavedUser() {
  return LoadSavedRecord<PelkUser>(VOPA_LOCAL_SAVED_USER_INFO_KEY);
}

void PelkUserInfoCache::saveUserInfo(const PelkUser& user) {
  SaveRecord(VOPA_LOCAL_SAVED_USER_INFO_KEY, user);
}

}  // namespace tarsel
