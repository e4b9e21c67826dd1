#pragma once

namespace tarsel {

struct UserData;

/// Makes a record that was read safe to play with. It replaces, and logs, only what is impossible:
/// the rest of the player's progress stays.
void RepairUserData(UserData& user);

}  // namespace tarsel
