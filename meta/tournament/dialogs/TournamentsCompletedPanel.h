#pragma once

#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "screens/dialogs/BaseDialogAnimation.h"

namespace tarsel {

class Button;
class MainPanel;
class Text;

/// The result of a tournament: a page for each medal, or both places when there is none. Closing it
/// takes the award and starts the next tournament.
class TournamentsCompletedPanel : public BaseDialogAnimation {
 public:
  /// Places count from 1; `mainPanel` may be null.
  void Show(int totalScoreOrders, int bestScoreOrders, MainPanel* mainPanel);
  void OnClickOK();
  void OnClickOK_Nohave();
  /// Acts only once.
  void Close();

 private:
  struct ShowMedel {
    int order = 0;
    std::string name;
    std::vector<Sprite> _sprites;
  };

  /// The index of the picture that places 4 to 10 share.
  static constexpr int medelOrder = 3;

  void Bind(Fields& fields) override;
  void OnCreate() override;
  void HideViews();
  void RestartPage();
  Routine ShowMedal();
  Routine ShowNoMedal();

  Ref<Button> okBtn;
  Ref<Button> okBtn_nohave;
  Ref<SceneObject> haveMedal;
  Ref<SceneObject> notHaveMedal;
  Ref<Text> orderText;
  Ref<Text> scoreNameText;
  Ref<Text> noTotalText;
  Ref<Text> noBestText;
  Ref<Image> crownIcon;
  std::vector<Sprite> TotalScoreSprites;
  std::vector<Sprite> BestScoreSprites;
  Ref<MainPanel> _mainPanel;
  size_t idx = 0;
  int m_totalScoreOrders = 0;
  int m_bestScoreOrders = 0;
  std::vector<ShowMedel> showMedels;
  RoutineHandle pageRoutine;
  bool isClosing = false;
};

}  // namespace tarsel
