#pragma once

#include <optional>
#include <string>

#include "platform/scene/Component.h"

namespace tarsel {

class Button;
class InputField;
class Text;
class Toggle;

/// The testers' cheats. A control that does not suit the current state does nothing.
class DebugPanel : public Component {
 public:
  void Close();

 private:
  void Bind(Fields& fields) override;
  void Start() override;

  void SetUpDeviceControls();
  void SetUpGameControls();
  void SetUpUnlockControls();
  void SetUpAdControls();
  void SetUpTournamentControls();

  void ShowTime();
  /// Closes the panel and ends the running game, at a new score if one is given.
  void EndGame(std::optional<int> score);
  void FinishAtTypedScore();
  void CompleteMonth();
  void ShowTournamentResult();

  Ref<Toggle> enableAdsToggle;
  Ref<Text> UserIdText;
  Ref<Text> AppVersionText;
  Ref<InputField> inputIntervalTime;
  Ref<InputField> inputScore;
  Ref<InputField> inputPlusSecond;
  Ref<Text> time;
  Ref<Button> close;
  Ref<Button> copyClipboard;
  Ref<Button> completeDailyChallenge;
  Ref<Button> newHighestScore;
  Ref<Button> loseCurrentGame;
  Ref<Button> completeMonthChallenge;
  Ref<Button> unlockDailyChallenge;
  Ref<Button> UnlockTinyGame;
  Ref<Button> UnlockTinyGameAllLevel;
  Ref<Button> showConsole;
  Ref<Button> logGameState;
  Ref<Button> addProps;
  Ref<Button> localAdsButton;
  Ref<Button> finishGameBtn;
  Ref<Button> getRankAward;
  Ref<Text> userLtvTMP;
  Ref<InputField> userEcpmInput;
  Ref<InputField> finishGameScore;
  Ref<Button> rankFirstLogin;
  Ref<Button> rankOnline15M;
  Ref<Button> rankLeaveFor4H;
  std::string userId;
};

}  // namespace tarsel
