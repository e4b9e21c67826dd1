#pragma once

#include "platform/animation/Tween.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace tarsel {

class Image;
class Text;

// The scores at the top of the play screen, which count up as they change.
class ScoreDisplay : public Component {
 public:
  // Shows the bests in a normal game, and the date and the goal in a daily challenge.
  void ShowBarOfMode();
  // Shows the present values at once.
  void Refresh();
  void ShowCurrentScore(int score);

  void Bind(Fields& fields) override;
  void Start() override;

 private:
  // A number on the screen, and the value at which its running count will end.
  struct Counter {
    Ref<Text> text;
    int last = 0;
    Tween tween;

    void Show(int value);
    void CountTo(int value);
  };

  void OnScoreUpdate();
  void OnTodayNewBestChanged(bool isNewDay, int score);

  Ref<Text> currentScoreNormalMode;
  Ref<Text> currentScoreChallengeMode;
  Ref<SceneObject> ScoreBarNormal;
  Ref<SceneObject> ScoreBarChallenge;
  Ref<Text> dailyChallengeDateText;
  Ref<Text> dailyChallengeGoalText;
  Ref<SceneObject> dailyChallengeGoalObj;
  Ref<Image> challengeProgressImg;
  Counter currentScore;
  Counter highestScore;
  Counter todayBestScore;
  Tween goalTween;
};

}  // namespace tarsel
