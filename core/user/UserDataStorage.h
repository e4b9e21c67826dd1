#pragma once

namespace tarsel {

struct UserData;

/// The user record as a JSON document in the preference store.
class UserDataStorage {
 public:
  /// Where the text of a record that could not be read is kept.
  static constexpr const char* kUnreadableKey = "user_data_unreadable";

  /// The saved record, repaired and ready for this launch, or else a new one. Needs the data
  /// tables.
  static UserData Load();
  static void Save(const UserData& user);
};

}  // namespace tarsel
