#pragma once

#include "platform/scene/Component.h"

namespace tarsel {

class Button;
class HomeView;

/// The profile page of the home screen, with tabs for personal records, trophies and medals.
class AwardPanel : public Component {
 public:
  enum class tabType { None = 0, SelfInfo = 1, Trophy = 2, Award = 3 };

  /// Only the first call acts.
  void Init();
  /// Fills the selected tab and reports it. `isFormAward`: the home screen's tab bar led here. The
  /// first `parent` that is not null is kept.
  void RefreshData(bool isFormAward, HomeView* parent);
  void SetSelectTab(tabType tab);
  void selectAni(SceneObject& select, SceneObject& unselect) const;

 private:
  void Bind(Fields& fields) override;
  SceneObject* HeaderOf(tabType tab) const;
  void ShowPage(tabType tab);
  void OnTabClicked(tabType tab);

  Ref<Button> _btnSelfInfo;
  Ref<Button> _btnTrophy;
  Ref<Button> _btnAward;
  Ref<SceneObject> _goSelfInfo;
  Ref<SceneObject> _goTrophy;
  Ref<SceneObject> _goAward;
  Ref<SceneObject> _goSelfInfoSelect;
  Ref<SceneObject> _goTrophySelect;
  Ref<SceneObject> _goAwardSelect;
  Ref<SceneObject> _transSelectBar;
  Ref<SceneObject> _rectTop;
  Ref<SceneObject> _rectDetails;
  // Models of those two areas, for normal and for tall screens.
  Ref<SceneObject> _rectTopNormal;
  Ref<SceneObject> _rectTopFull;
  Ref<SceneObject> _rectDetailNormal;
  Ref<SceneObject> _rectDetailFull;
  Ref<SceneObject> _trophyRedpoint;
  Ref<SceneObject> _awardRedPoint;
  tabType _selectTab = tabType::None;
  Ref<HomeView> _parent;
  Ref<SceneObject> _goLastSelect;
  bool _hasInited = false;
  float _aniDuring = 0.25f;
};

}  // namespace tarsel
