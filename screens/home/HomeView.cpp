/*
 * Switches the home screen between its four panels. A tap and the opening of the requested tab use
 * the same handlers: each returns if its panel is already active, otherwise it calls
 * SetPanelActive and then refreshes that panel's content. SetPanelActive also records the choice
 * in HomeManager, which the main panel reads when a tournament ends.
 */
#include "screens/home/HomeView.h"

#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"
#include "core/store/CommonDataManager.h"
#include "core/user/UserData.h"
#include "meta/profile/AwardPanel.h"
#include "platform/ui/Button.h"
#include "screens/dialogs/WindowUtils.h"
#include "screens/home/HomeBottomTab.h"
#include "screens/home/MainPanel.h"
#include "screens/widgets/ButtonClick.h"
#include "screens/widgets/LoadingReport.h"
#include "tiny/screens/TinyPanel.h"

namespace tarsel {
namespace {

// True from the unlocking of the daily challenge until the course dialog has been shown once.
bool IsChallengeCourseDue() {
  const auto& settings = CommonDataManager::Instance();
  return settings.IsDailyChallengeUnlocked() && !settings.HasDisplayChallengeCourse();
}

bool HasUnseenAward() {
  const auto& settings = CommonDataManager::Instance();
  return settings.NeedShowTropyRedPoint() || settings.NeedShowAwardRedPoint();
}

void SetTab(Button& button, SceneObject& panel, bool selected) {
  panel.SetActive(selected);
  button.GetComponent<HomeBottomTab>()->SetSelect(selected);
}

}  // namespace

TARSEL_COMPONENT(HomeView);

void HomeView::Bind(Fields& fields) {
  fields.Bind("tabBtnMain", tabBtnMain);
  fields.Bind("tabBtnChallenge", tabBtnChallenge);
  fields.Bind("tabBtnAward", tabBtnAward);
  fields.Bind("tabBtnTiny", tabBtnTiny);
  fields.Bind("mainPanel", mainPanel);
  fields.Bind("challengePanel", challengePanel);
  fields.Bind("awardPanel", awardPanel);
  fields.Bind("_tinyPanel", _tinyPanel);
  fields.Bind("newScoreHint", newScoreHint);
  fields.Bind("newQuestHint", newQuestHint);
  fields.Bind("newDailyHint", newDailyHint);
}

void HomeView::Start() {
  BindTab(*tabBtnMain, &HomeView::OnMainTabClicked);
  BindTab(*tabBtnChallenge, &HomeView::OnChallengeTabClicked);
  BindTab(*tabBtnAward, &HomeView::OnAwardTabClicked);
  BindTab(*tabBtnTiny, &HomeView::OnTinyTabClicked);
  // Comes before the red points are set: opening the challenge tab may show the course dialog and
  // mark it as seen, and the daily point below then stays off.
  OpenRequestedTab();
  ReportLoadingTime();

  SetNewScoreHint();
  const TinyGameData& quest = GameManager::Instance().UserData().TinyGameData;
  newQuestHint->SetActive(quest.NeedShowNewHint && quest.IsGuideLevel);
  newDailyHint->SetActive(IsChallengeCourseDue());
}

void HomeView::BindTab(Button& button, void (HomeView::*handler)()) {
  OnTap(button, this, [this, handler] {
    // Set before the handler runs, so that a panel reporting how it was opened reads "tab".
    // OpenRequestedTab calls the handlers directly and leaves the earlier source in place.
    GameManager::Instance().SetTabActionFrom("tab");
    (this->*handler)();
  });
}

void HomeView::OpenRequestedTab() {
  switch (GameManager::Instance().CurTabName()) {
    case GameManager::TabName::Main:
      return OnMainTabClicked();
    case GameManager::TabName::Challenge:
      return OnChallengeTabClicked();
    case GameManager::TabName::Profile:
      return OnAwardTabClicked();
    default:
      // Any tab name not listed above opens the tiny game panel.
      return OnTinyTabClicked();
  }
}

// Each panel is compared with the same value, so at most one is active. HomePanel::RankPanel
// matches none of them and would switch all four off.
void HomeView::SetPanelActive(HomePanel homePanel) {
  HomeManager::Instance().SetHomePanel(homePanel);
  SetTab(*tabBtnMain, *mainPanel, homePanel == HomePanel::Main);
  SetTab(*tabBtnChallenge, *challengePanel, homePanel == HomePanel::DailyChallenge);
  SetTab(*tabBtnAward, *awardPanel, homePanel == HomePanel::Profile);
  SetTab(*tabBtnTiny, *_tinyPanel, homePanel == HomePanel::Tiny);
}

void HomeView::OnMainTabClicked() {
  if (mainPanel->ActiveSelf()) return;
  SetPanelActive(HomePanel::Main);
  // Brings the tournament entry up to date, including a finish that came while another panel was
  // showing.
  mainPanel->GetComponent<MainPanel>()->RefreshRankBtn();
}

void HomeView::OnChallengeTabClicked() {
  if (challengePanel->ActiveSelf()) return;
  SetPanelActive(HomePanel::DailyChallenge);
  if (!IsChallengeCourseDue()) return;
  WindowUtils::ShowChallengeCourseDialog(*Object());
  // Marks the course as shown, so that later visits to the tab skip the dialog.
  CommonDataManager::Instance().SetHasDisplayChallengeCourse(true);
  newDailyHint->SetActive(false);
}

void HomeView::OnAwardTabClicked() {
  if (awardPanel->ActiveSelf()) return;
  SetPanelActive(HomePanel::Profile);
  auto* profile = awardPanel->GetComponent<AwardPanel>();
  // The panel is activated and initialised before its data is refreshed.
  profile->Init();
  profile->RefreshData(true, this);
  YuvEventTrackHelper::Get("show_awards_page")
      .With("user_name", GameManager::Instance().UserData().SelfRankData->Name)
      .Send();
}

void HomeView::OnTinyTabClicked() {
  if (_tinyPanel->ActiveSelf()) return;
  SetPanelActive(HomePanel::Tiny);
  auto* levels = _tinyPanel->GetComponent<TinyPanel>();
  levels->Init();
  levels->Refresh();
  YuvEventTrackHelper::Get("show_tinygame_page")
      .ShowTinygamePage(
          GameManager::Instance().UserData().TinyGameData.CurrentTinyGamePregressLevel)
      .Send();
}

void HomeView::SetNewScoreHint() {
  newScoreHint->SetActive(GameManager::Instance().UserData().HasNewScore() || HasUnseenAward());
}

void HomeView::HideNewScoreHint() {
  // Does not ask HasNewScore, so the point can go even while a new score is still recorded; only
  // an unseen award keeps it.
  if (!HasUnseenAward()) newScoreHint->SetActive(false);
}

}  // namespace tarsel
