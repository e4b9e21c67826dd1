/*
 * Runs the page's tabs: one of three content objects is active at a time, while a cross-fade and a
 * sliding bar mark its header. The methods share `_selectTab`, which `SetSelectTab` changes and
 * `RefreshData` reads to fill and report the page. A caller therefore has to select first and
 * refresh second, as `OnTabClicked` does for a tap. `Init` opens the personal tab only if no tab
 * was selected before it.
 */
#include "meta/profile/AwardPanel.h"

#include "core/GameManager.h"
#include "core/store/CommonDataManager.h"
#include "meta/profile/InnerAward.h"
#include "meta/profile/InnerSelfInfo.h"
#include "meta/profile/ProfileReports.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Button.h"
#include "screens/home/HomeView.h"
#include "screens/widgets/ButtonClick.h"
#include "screens/widgets/ScreenFit.h"
#include "screens/widgets/TabCrossFade.h"

namespace tarsel {
namespace {

// Values of `from` in the personal tab's report: the first if `isFormAward` is set, the second
// otherwise, as after a tap on this page's tabs.
constexpr char info_enter_award[] = "awards";
constexpr char info_enter_tab[] = "selfinfo_tab";

}  // namespace

TARSEL_COMPONENT(AwardPanel);

void AwardPanel::Bind(Fields& fields) {
  fields.Bind("_btnSelfInfo", _btnSelfInfo);
  fields.Bind("_btnTrophy", _btnTrophy);
  fields.Bind("_btnAward", _btnAward);
  fields.Bind("_goSelfInfo", _goSelfInfo);
  fields.Bind("_goTrophy", _goTrophy);
  fields.Bind("_goAward", _goAward);
  fields.Bind("_goSelfInfoSelect", _goSelfInfoSelect);
  fields.Bind("_goTrophySelect", _goTrophySelect);
  fields.Bind("_goAwardSelect", _goAwardSelect);
  fields.Bind("_transSelectBar", _transSelectBar);
  fields.Bind("_rectTop", _rectTop);
  fields.Bind("_rectDetails", _rectDetails);
  fields.Bind("_rectTopNormal", _rectTopNormal);
  fields.Bind("_rectTopFull", _rectTopFull);
  fields.Bind("_rectDetailNormal", _rectDetailNormal);
  fields.Bind("_rectDetailFull", _rectDetailFull);
  fields.Bind("_trophyRedpoint", _trophyRedpoint);
  fields.Bind("_awardRedPoint", _awardRedPoint);
}

void AwardPanel::Init() {
  if (_hasInited) return;
  FitToScreen(*_rectTop, *_rectTopNormal, *_rectTopFull);
  FitToScreen(*_rectDetails, *_rectDetailNormal, *_rectDetailFull);
  OnTap(*_btnSelfInfo, this, [this] { OnTabClicked(tabType::SelfInfo); });
  OnTap(*_btnTrophy, this, [this] { OnTabClicked(tabType::Trophy); });
  // While the rank is closed, the medal button is left as it was and gets no tap handler.
  if (GameManager::Instance().IsRankOpen()) {
    _btnAward->Object()->SetActive(true);
    OnTap(*_btnAward, this, [this] { OnTabClicked(tabType::Award); });
    _trophyRedpoint->SetActive(CommonDataManager::Instance().NeedShowTropyRedPoint());
    _awardRedPoint->SetActive(CommonDataManager::Instance().NeedShowAwardRedPoint());
  }
  if (_selectTab == tabType::None) {
    ShowPage(tabType::SelfInfo);
    // The first switch to another tab fades this header out.
    _goLastSelect = _goSelfInfoSelect;
  }
  _hasInited = true;
}

void AwardPanel::OnTabClicked(tabType tab) {
  // A repeated tap would otherwise load and report the same page again.
  if (tab == _selectTab) return;
  if (tab == tabType::Trophy) {
    _trophyRedpoint->SetActive(false);
    CommonDataManager::Instance().SetNeedShowTropyRedPoint(false);
  } else if (tab == tabType::Award) {
    _awardRedPoint->SetActive(false);
    CommonDataManager::Instance().SetNeedShowAwardRedPoint(false);
  }
  SetSelectTab(tab);
  // The null parent leaves the stored `_parent` as it is.
  RefreshData(false, nullptr);
  // `RefreshData` reports the other two tabs itself but not this one, so a refresh from elsewhere
  // sends no medal event.
  if (tab == tabType::Award) ReportMedalPage();
}

// Leaves the header and the bar alone, which lets `Init` open its first tab without an animation.
void AwardPanel::ShowPage(tabType tab) {
  _selectTab = tab;
  _goSelfInfo->SetActive(tab == tabType::SelfInfo);
  _goTrophy->SetActive(tab == tabType::Trophy);
  _goAward->SetActive(tab == tabType::Award);
}

SceneObject* AwardPanel::HeaderOf(tabType tab) const {
  if (tab == tabType::SelfInfo) return _goSelfInfoSelect;
  if (tab == tabType::Trophy) return _goTrophySelect;
  return tab == tabType::Award ? _goAwardSelect.Get() : nullptr;
}

void AwardPanel::SetSelectTab(tabType tab) {
  ShowPage(tab);
  SceneObject* header = HeaderOf(tab);
  if (!header) return;
  // A switch within `_aniDuring` of the last one must stop the earlier slide, or two tweens would
  // pull the bar to different places.
  Tween::KillAll(_transSelectBar);
  Tween::LocalMoveX(_transSelectBar, header->LocalPosition().x, _aniDuring);
  // If no tab was selected yet, the personal tab's header is the one that fades out.
  selectAni(*header, _goLastSelect ? *_goLastSelect : *_goSelfInfoSelect);
  _goLastSelect = header;
}

void AwardPanel::selectAni(SceneObject& select, SceneObject& unselect) const {
  CrossFadeTabs(select, unselect, _aniDuring);
}

void AwardPanel::RefreshData(bool isFormAward, HomeView* parent) {
  if (!_parent) _parent = parent;
  if (_parent) _parent->HideNewScoreHint();
  switch (_selectTab) {
    case tabType::SelfInfo:
      _goSelfInfo->GetComponent<InnerSelfInfo>()->RefreshData();
      ReportPersonalDataPage(isFormAward ? info_enter_award : info_enter_tab);
      break;
    case tabType::Trophy:
      ReportTrophyPage();
      break;
    case tabType::Award:
      _goAward->GetComponent<InnerAward>()->RefreshData();
      break;
    case tabType::None:
      break;
  }
}

}  // namespace tarsel
