/*
 * Declares a dialog that works in stages: Bind fills the widget references, OnCreate wires the
 * taps, Show sets the texts and opens it, and OnAppearAnimationEnd starts a celebration. The
 * widgets must be bound before the later stages, which use them without a null check.
 */
#pragma once

#include "screens/dialogs/BaseDialogAnimation.h"

namespace tarsel {

class Button;
class GameOverRewardItem;
class Group;
class Image;
class Text;

// The settlement of a lost normal game: the score, the records it beat, and the ways on.
class GameOverView : public BaseDialogAnimation {
 public:
  // Reads the score and the record flags, so both must be settled before the call.
  void Show();
  void Hide() { Dismiss(); }

  // The all-time best of the layout in use.
  Text& NewBestText() const;
  bool IsHighestScore() const;
  bool IsTodayBest() const;

  void OnAppearAnimationEnd() override;
  void Bind(Fields& fields) override;
  void OnCreate() override;

 private:
  void SetUpChallengeButton();
  void SetUpTournamentRow();
  void ShowUnlockTip();
  // Show runs one of these two before the dialog appears.
  void PrepareNewBest();
  void PreparePlainResult();
  Routine CelebrateNewBest();
  // Awaited inside CelebrateNewBest as its middle step.
  Routine CrownNewBest();
  Routine CelebrateTodayBest();

  Ref<Button> btnNewGame;
  Ref<Button> btnClose;
  Ref<Button> btnDailyChallenge;
  Ref<Text> ScoreText;
  Ref<Text> NewBestText_GameOver;
  Ref<Text> TodayBestText;
  Ref<Text> NewBestText_NewBest;
  Ref<SceneObject> dailyChallengeLockedState;
  Ref<SceneObject> dailyChallengeUnlockedState;
  Ref<SceneObject> dailyChallengeNewTip;
  Ref<Text> UnlockTipText;
  Ref<Group> unlockTipContent;
  Ref<GameOverRewardItem> gameOverRewardItem;
  // Local heights between which the new best rises while the crown pops.
  float NewBestText_NewBestStartY = 0;
  float NewBestText_NewBestEndY = 0;
  Ref<SceneObject> newBestContent;
  Ref<SceneObject> gameOverContent;
  Ref<SceneObject> newBestTitle;
  Ref<SceneObject> gameOverTitle;
  Ref<Image> newBestCrown;
  Ref<SceneObject> newBestSparkEffect;
  Ref<SceneObject> newBestConfettiEffect;
  Ref<Image> newBestCrownHalo;
  Ref<SceneObject> todayBestSparkEffect;
  Ref<Button> _rankEnterBtn;
  Ref<Text> _curRank;
  // True while the unlock tip is on its way in or out.
  bool unlockTipFading = false;
};

}  // namespace tarsel
