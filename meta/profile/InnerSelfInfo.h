#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "puzzle/record/HighestScoreData.h"

namespace tarsel {

class Button;
class InputField;
class Text;

/// The personal tab of the profile page: the name and its editor, best scores and counters.
class InnerSelfInfo : public Component {
 public:
  void RefreshData();
  /// Marks the saved entry as seen at the end of the frame, once every row has shown it as new.
  Routine SetNewDataAtTheEnd(HighestScoreData entry);

 private:
  void Bind(Fields& fields) override;
  void Start() override;
  void SpreadCards();
  void ShowBest(const HighestScoreData* entry, Text& score, Text& date, SceneObject& newMarker,
                SceneObject& noDataMarker);
  void OpenEditor();
  void ConfirmName();

  Ref<Text> _texName;
  Ref<SceneObject> _goEditorNamePanel;
  Ref<Button> _btnOpenEditor;
  Ref<Button> _btnCloseEidtor;
  Ref<Button> _btnConfirm;
  Ref<InputField> _inputNewName;
  Ref<Text> _historyBestScore;
  Ref<Text> _historyBestDate;
  Ref<Text> _lastMonthBestScore;
  Ref<Text> _lastMonthBestDate;
  Ref<Text> _thisMonthBestScore;
  Ref<Text> _thisMonthBestDatae;
  Ref<SceneObject> _goNewHistoryBest;
  Ref<SceneObject> _goNewThisMonth;
  Ref<SceneObject> _goNewLastMonth;
  Ref<SceneObject> _goNodataHistoryBest;
  Ref<SceneObject> _goNodatThisMonth;
  Ref<SceneObject> _goNodataLastMonth;
  Ref<Text> _daysInGame;
  Ref<Text> _classicGamePlayed;
  Ref<Text> _dailyChallengeCompleted;
  Ref<SceneObject> _commonHintRoot;
  Ref<SceneObject> _layoutGroup;
  /// The spacers between the cards, sized for a list as high as `_layoutBase`.
  std::vector<Ref<SceneObject>> _emptyRects;
  Ref<SceneObject> _layoutBase;
  float _cardHeights = 0;
  std::string _nullStr;
};

}  // namespace tarsel
