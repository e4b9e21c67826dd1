#pragma once

#include "core/events/MessageCenter.h"
#include "platform/scene/Component.h"

namespace tarsel {

class Button;
class Text;
class TinyBoard;
class Tips;

/// The play scene's view of a Quest level: the board and the buttons around it.
class TinyGameView : public Component {
 public:
  static constexpr const char* NoAdsNow = "No ads now, try again later.";

  TinyBoard* CurrentBoard() const { return board; }
  /// The banner has room when this object stands high enough.
  SceneObject& BannerContainer() const { return *_bannerContainer; }

  void UpdateLevelName(int levelId);
  void RefreshPropsCount(const EventArgs& = {});
  void ShowHintNoAdsTip();

  /// Records the win, lets the pieces tumble and ends the game a second later.
  Routine StartGameOverAnimation();
  /// Counts and reports the win.
  void TinyGameOver();

  // The buttons.
  void BackToMainPanel();
  void ShowTinyBlockTips();
  void RefreshTinyBoard();

 private:
  void Bind(Fields& fields) override;
  void Start() override;
  void OnDestroy() override;

  Ref<TinyBoard> board;
  Ref<Button> backBtn;
  Ref<Button> showTipsBtn;
  Ref<Button> refreshBtn;
  Ref<Text> levelName;
  Ref<Text> tinyPropsCount;
  Ref<SceneObject> tipsImage;
  Ref<SceneObject> noTipsImage;
  Ref<SceneObject> gameOverPanel;
  Ref<Tips> _noAdTips;
  Ref<SceneObject> _bannerContainer;
};

}  // namespace tarsel
