#pragma once

#include <string>

#include "ads_analytics/ads/IBannerAdsObserver.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/resources/Prefab.h"
#include "platform/scene/Component.h"
#include "screens/play/DropPlace.h"

namespace tarsel {

class GameView;
class HelpPanel;
class PausePanel;
class TinyGameView;

// The coordinator of the play scene: everything else reaches the screen through it.
class UiDisplayManager : public Component, public IBannerAdsObserver {
 public:
  using DropPlace = tarsel::DropPlace;

  static constexpr const char* AdPlaceGame = "game";

  // The coordinator of the loaded play scene; throws in any other scene.
  static UiDisplayManager& Instance();
  // The same, or an empty handle outside the play scene.
  static Ref<UiDisplayManager> Find();

  tarsel::GameView& GameView() const;
  tarsel::TinyGameView& TinyGameView() const;
  // Parent of the cleared pieces while they fall off the screen.
  SceneObject& DroppingBlockPanel() const;
  // Parent of every dialog opened from the play screen.
  SceneObject& UiRootCanvas() const;
  bool IsInRotateMode() const;

  // Praises a clearing drop at its screen position.
  void DisplayStreak(int continuousTimes, int clearableSetCount, int score, Vec2 position);
  void DisplayPausePanel();
  void ShowHelpEndPanel();

  // Counts the finished game, then leads through the end banner to its result screen.
  void DoGameOver();
  void DisplayGameOver();
  // Saves the finished Quest level, moves on to the next and shows the level-complete panel.
  void DoTinyGameOver();
  void DisplayTinyGameOver();

  std::string AdPlace() override;

  void Bind(Fields& fields) override;
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OpenIntroduction();
  void RequestBannerIfRoom();
  Routine ShowPraise(int continuousTimes, int clearableSetCount, int score, Vec2 position);
  Routine OnGameOver();

  Ref<tarsel::GameView> gameView;
  Ref<tarsel::TinyGameView> tinyGameView;
  Ref<SceneObject> droppingBlockPanel;
  Ref<SceneObject> floatingScorePanel;
  Prefab coolEffect;
  Ref<SceneObject> uiRootCanvas;
  RoutineHandle gameOverRoutine;
  Ref<HelpPanel> helpPanel;
  Ref<PausePanel> pausePanel;
};

}  // namespace tarsel
