#pragma once

#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace tarsel {

class Button;
class Image;
class Particles;
class Text;

/// The result of a daily-challenge game: the goal reached, or how far the player came.
class GameChallengeOverView : public Component {
 public:
  /// Shows the result of the running game.
  void Show();
  void Hide();
  /// The rich text of a percentage, drawn with inline sprites.
  std::string ProgressText(int progress) const;

 private:
  void Bind(Fields& fields) override;
  void Start() override;
  void Celebrate();
  void FindUIParticle(const SceneObject& node);
  Routine ReachedGoalAndContinue();

  Ref<SceneObject> firework;
  Ref<SceneObject> confetti;
  std::vector<Ref<Particles>> uiParticles;
  Ref<Text> tipText;
  Ref<Button> btnRestart;
  Ref<Button> btnBackDailyChallenges;
  Ref<Button> btnReachedContinue;
  Ref<Image> goalProgress;
  Ref<SceneObject> failedContinueContent;
  Ref<SceneObject> reachedContinueContent;
  Ref<Text> progressText;
  Sprite completeSprite;
  Sprite congratulationSprite;
  Ref<Image> completeImg;
  std::string Template = R"(<sprite name="yellow_{0}">)";
  RoutineHandle reachedGoalCoroutine;
};

}  // namespace tarsel
