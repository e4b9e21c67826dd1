#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace tarsel {

class InputField;

/// Tries out a game event of the backend: new players with scores, the leaderboard, the event.
class GameEventDemo : public Component {
 public:
  /// Forgets the account, signs in as a new player and reports the typed score.
  void GenerateNewUserAndReportScore();
  void FetchLeaderBoard();
  void FetchEventInfo();

  static std::string GenerateRandomString(int length);

 private:
  static constexpr std::string_view constant = "abcdefghijklmnopqrstuvwxyz0123456789";

  void Bind(Fields& fields) override;
  void Start() override;

  Ref<InputField> GenerateNewUserAndReportScoreInput;
};

}  // namespace tarsel
