#pragma once

#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "screens/home/HomeManager.h"

namespace tarsel {

class Button;

// The shell of the home screen: four panels behind four tabs, and the tabs' red points.
class HomeView : public Component {
 public:
  void SetPanelActive(HomePanel homePanel);

  // Each does nothing when its panel is already shown.
  void OnMainTabClicked();
  void OnChallengeTabClicked();
  void OnAwardTabClicked();
  void OnTinyTabClicked();

  // Sets the profile tab's red point from new records, trophies and medals.
  void SetNewScoreHint();
  // Hides that point unless an unseen trophy or medal still asks for it.
  void HideNewScoreHint();

  void Bind(Fields& fields) override;
  void Start() override;

 private:
  void BindTab(Button& button, void (HomeView::*handler)());
  void OpenRequestedTab();

  Ref<Button> tabBtnMain;
  Ref<Button> tabBtnChallenge;
  Ref<Button> tabBtnAward;
  Ref<Button> tabBtnTiny;
  Ref<SceneObject> mainPanel;
  Ref<SceneObject> challengePanel;
  Ref<SceneObject> awardPanel;
  Ref<SceneObject> _tinyPanel;
  Ref<SceneObject> newScoreHint;
  Ref<SceneObject> newQuestHint;
  Ref<SceneObject> newDailyHint;
};

}  // namespace tarsel
