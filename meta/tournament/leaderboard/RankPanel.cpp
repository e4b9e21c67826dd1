/*
 * Runs the leaderboard window: two tabs, a countdown, and the ways out to a game or back home.
 * Start selects the total tab and either shows the guide first or goes straight to the list. Every
 * list display goes through ShowList, which has the renderer load the rows, plays the light and
 * the roll, and then stores the current place as the last one seen. The buttons are connected when
 * the first such animation ends.
 */
#include "meta/tournament/leaderboard/RankPanel.h"

#include <fmt/core.h>

#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"
#include "core/audio/SoundManager.h"
#include "core/store/CommonDataManager.h"
#include "meta/tournament/RankManager.h"
#include "meta/tournament/leaderboard/RankPanelRender.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "screens/dialogs/CommonTransitionView.h"
#include "screens/dialogs/WindowUtils.h"
#include "screens/home/HomeManager.h"
#include "screens/home/MainPanel.h"
#include "screens/home/NormalGameLauncher.h"
#include "screens/widgets/ButtonClick.h"
#include "screens/widgets/TabCrossFade.h"

namespace tarsel {
namespace {

constexpr Vec2 kReferenceScreen{1080, 1920};
constexpr double kStarsDelay = 0.67;
constexpr char kFromTab[] = "tap";

const char* OriginName(bool isFromHome) { return isFromHome ? "icon" : "normal_game_fail"; }

}  // namespace

TARSEL_COMPONENT(RankPanel);

void RankPanel::Bind(Fields& fields) {
  fields.Bind("_btnClose", _btnClose);
  fields.Bind("_playBtn", _playBtn);
  fields.Bind("_selectBest", _selectBest);
  fields.Bind("_selectTotal", _selectTotal);
  fields.Bind("_txtTimeCount", _txtTimeCount);
  fields.Bind("_bestRedHint", _bestRedHint);
  fields.Bind("_guideRoot", _guideRoot);
  fields.Bind("_topRate", _topRate);
  fields.Bind("_bottomRate", _bottomRate);
  fields.Bind("_originScrollHeight", _originScrollHeight);
  fields.Bind("_top", _top);
  fields.Bind("_bottom", _bottom);
  fields.Bind("scroll", scroll);
  fields.Bind("_animationMask", _animationMask);
  fields.Bind("_lightAnimator", _lightAnimator);
  fields.Bind("_starsGo", _starsGo);
  fields.Bind("_topAnimation", _topAnimation);
  fields.Bind("_topNormal", _topNormal);
  fields.Bind("_rankPanelRender", _rankPanelRender);
  fields.Bind("_transSelectBar", _transSelectBar);
  fields.Bind("_totalSelect", _totalSelect);
  fields.Bind("_normalSelect", _normalSelect);
}

void RankPanel::OnCreate() {
  const float width = kReferenceScreen.x;
  const float height = Screen::Height();
  _top->SetSize({width, _topRate * height});
  _bottom->SetSize({width, _bottomRate * height});
  // The list grows by the bottom bar's share of the extra height. On a screen 2340 high with a
  // rate of 0.5, it gains (2340 - 1920) * 0.5 = 210 units.
  scroll->SetSize({width, _originScrollHeight + (height - kReferenceScreen.y) * _bottomRate});
}

void RankPanel::SetFrom(bool isFromHome, MainPanel* mainPanel) {
  _isFromHome = isFromHome;
  _mainPanel = mainPanel;
  YuvEventTrackHelper::Get("enter_rank").EnterRank(OriginName(isFromHome)).Send();
}

void RankPanel::Start() {
  RankManager& tournament = RankManager::Instance();
  TimeCount();
  tournament.TimeCountOut.Subscribe(this, [this] { TimeCount(); });
  // The tab must be chosen before rows are drawn, because each row reads IsSelectNormal to pick
  // its score.
  SelectList(ListType::TotalBest);
  // SetClickEvent is passed as the end of the animation, so the buttons get their handlers after
  // the first roll, and on a first visit after the guide as well.
  FristInit([this] { RefreshTotalList(OriginName(_isFromHome), [this] { SetClickEvent(); }); },
            YuvBehaviorOnInit);
  _bestRedHint->SetActive(tournament.BestRnakChanged());
  HomeManager::Instance().SetHomePanel(HomePanel::RankPanel);
  isClose = false;
}

void RankPanel::FristInit(const Action& firstOpen, const Action& onRevisit) {
  auto& settings = CommonDataManager::Instance();
  // The setting becomes true once the guide has been opened, so true means a later visit here.
  if (settings.FirstShowRankPanel()) {
    firstOpen();
    // A changed total rank can still be measured at this point: ShowList updates the last rank
    // after the roll, which waits at least one frame.
    onRevisit();
    return;
  }
  bool isUp = false;
  // This fills the list behind the guide. The empty origin sends no event; firstOpen sends it when
  // the guide is finished. The value of isUp is not needed here.
  _rankPanelRender->Switcher(ListType::TotalBest, isUp, {});
  WindowUtils::ShowTournamentsGuidePanel(*_guideRoot, firstOpen);
  RankManager::Instance().SetHasShowGuide(true);
  settings.SetFirstShowRankPanel(true);
  // The header stays hidden during the guide. UpdateAnimPanel decides which header to show when
  // firstOpen runs.
  _topNormal->SetActive(false);
  const int times = settings.ShowRankPanelGuideTimes() + 1;
  settings.SetShowRankPanelGuideTimes(times);
  YuvEventTrackHelper::Get("show_rank_guide").ShowRankGuide(times).Send();
}

void RankPanel::SetClickEvent() {
  // Clearing first keeps a repeated call from running a handler twice for one tap.
  for (const auto& button : {_btnClose, _playBtn, _selectBest, _selectTotal})
    button->onClick.Clear();
  _btnClose->onClick.Subscribe(this, [this] { OnClickClose(); });
  OnTap(*_playBtn, this, [this] { OnClickPlayButton(); });
  OnTap(*_selectBest, this, [this] { OnClickBestButton(); });
  OnTap(*_selectTotal, this, [this] { OnClickTotalButton(); });
}

void RankPanel::YuvBehaviorOnInit() {
  const RankManager& tournament = RankManager::Instance();
  // Going from place 12 to place 5 gives 7, so a positive gain is a climb and a negative one a
  // fall.
  const int totalGain = tournament.LastEnterTotalRank() - tournament.CurTotalRank();
  const int bestGain = tournament.LastEnterBestRank() - tournament.CurBestRank();
  if (totalGain == 0 && bestGain == 0) return;
  YuvEventTrackHelper::Get("change_rank")
      .ChangeRank(tournament.CurTotalRank(), tournament.CurBestRank(), totalGain, bestGain)
      .Send();
}

void RankPanel::TimeCount() {
  lastTime = RankManager::Instance().EndLastTime();
  // Dashes replace the numbers as soon as either part is negative. With 2 days and 3 hours left
  // the text is "2D  3H".
  const bool isOver = lastTime.Days() < 0 || lastTime.Hours() < 0;
  _txtTimeCount->SetText(isOver ? "-D  -H"
                                : fmt::format("{}D  {}H", lastTime.Days(), lastTime.Hours()));
}

void RankPanel::RefreshTotalList(const std::string& from, Action onAnimEnd) {
  // The caller's action is optional here, while ShowList calls its own without a check. That is
  // why it gets wrapped even when null is passed.
  ShowList(ListType::TotalBest, from, [onAnimEnd = std::move(onAnimEnd)] {
    if (onAnimEnd) onAnimEnd();
    RankManager::Instance().UpdateLastTotalRank();
  });
}

void RankPanel::RefreshBestList() {
  ShowList(ListType::NormalBest, kFromTab, [] { RankManager::Instance().UpdateLastBestRank(); });
}

void RankPanel::ShowList(ListType listType, const std::string& from, Action onAnimEnd) {
  bool isUp = false;
  // Switcher reports through isUp whether the place has improved, which decides the header and the
  // light below.
  _rankPanelRender->Switcher(listType, isUp, from);
  UpdateAnimPanel(isUp);
  StartRoutine(PlayTopAndRankChangeAni(isUp, [this, listType, onAnimEnd = std::move(onAnimEnd)] {
    onAnimEnd();
    // The places are read again after onAnimEnd has updated the last rank, so the renderer does
    // not keep the values from before the roll.
    _rankPanelRender->UpdateTempData(listType);
  }));
}

void RankPanel::UpdateAnimPanel(bool isUp) {
  _topAnimation->SetActive(isUp);
  _topNormal->SetActive(!isUp);
}

Routine RankPanel::PlayTopAndRankChangeAni(bool isUp, Action onEnd) {
  _animationMask->SetActive(true);
  // The light plays only for a climb. The roll also plays for a fall, and returns at once when the
  // place is unchanged.
  if (isUp) co_await PlayTopLightAnim();
  co_await _rankPanelRender->PlayRankChangeAnim();
  _animationMask->SetActive(false);
  onEnd();
}

Routine RankPanel::PlayTopLightAnim() {
  _starsGo->SetActive(false);
  _lightAnimator->Play("New State");
  // The animator spends a frame in the other state, so that the light starts from its beginning
  // when it is played again.
  co_await NextFrame();
  _lightAnimator->Play("rank_top_light_animation");
  co_await Seconds(kStarsDelay);
  _starsGo->SetActive(true);
}

void RankPanel::OnClickBestButton() {
  // A tap on the open tab would otherwise reload the list and count one more display in the
  // analytics.
  if (_listType == ListType::NormalBest) return;
  if (_bestRedHint->ActiveSelf()) {
    // Opening this tab counts as seeing the change, so the hint goes out here and on the home
    // screen's entry too.
    _bestRedHint->SetActive(false);
    if (_mainPanel) _mainPanel->SetEnterRankPoint(false);
  }
  SelectList(ListType::NormalBest);
  RefreshBestList();
}

void RankPanel::OnClickTotalButton() {
  if (_listType == ListType::TotalBest) return;
  SelectList(ListType::TotalBest);
  RefreshTotalList(kFromTab, nullptr);
}

void RankPanel::SelectList(ListType listType) {
  // The shared flag and the local field must change together: rows read the first, the tab
  // handlers the second.
  RankManager::Instance().IsSelectNormal = listType == ListType::NormalBest;
  _listType = listType;
  SetSelectTabAnimation();
}

void RankPanel::SetSelectTabAnimation() {
  if (_listType == ListType::NormalBest) {
    selectAni(*_normalSelect, *_totalSelect);
  } else {
    selectAni(*_totalSelect, *_normalSelect);
  }
}

void RankPanel::selectAni(SceneObject& select, SceneObject& unselect) const {
  // A quick switch back would leave two moves pulling the bar to different tabs, so the running
  // one is ended first.
  Tween::KillAll(_transSelectBar);
  Tween::LocalMoveX(_transSelectBar, select.LocalPosition().x, _aniDuring);
  CrossFadeTabs(select, unselect, _aniDuring);
}

void RankPanel::OnClickPlayButton() {
  if (!_isFromHome) {
    CommonTransitionView::Cover(*this, [this] { ReplayLostGame(); });
    return;
  }
  // A second tap replaces a launch that is still under way instead of running two side by side.
  _videoCoroutine.Stop();
  _videoCoroutine =
      StartRoutine(GameManager::Instance().HasGameRecord() ? LaunchSavedGame(LaunchOrigin::Rank)
                                                           : LaunchNewGame(LaunchOrigin::Rank));
}

void RankPanel::ReplayLostGame() {
  GameplayManager::Instance().HandleGameOverAndReplay("normal_game_fail_then_restart");
  // The panel of the lost game is looked up beside this window, so it has to be found before this
  // window is destroyed.
  Destroy(Object()->Parent()->Find("Game Over Panel"));
  Destroy(Object());
}

void RankPanel::OnClickClose() {
  // Close is subscribed directly and guards itself with this flag, so repeated taps neither repeat
  // the sound nor leave twice.
  if (isClose) return;
  SoundManager::Instance().PlayButtonClick();
  isClose = true;
  if (!_isFromHome) {
    GameplayManager::Instance().HandleGameOverAndReturn(GameManager::TabName::Main,
                                                        "normal_game_fail_then_back_home");
    return;
  }
  // The window is destroyed under the cover, after the home screen has been told which panel is
  // current.
  CommonTransitionView::Cover(*this, [this] {
    HomeManager::Instance().SetHomePanel(HomePanel::Main);
    if (_mainPanel) _mainPanel->RefreshRankBtn();
    Destroy(Object());
  });
}

}  // namespace tarsel
