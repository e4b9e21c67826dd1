/*
 * Fills the list and animates the player's move from the last seen place to the current one.
 * Switcher reads both places, loads the rows and scrolls to the old place. PlayRankChangeAnim then
 * hides the real rows at both places, lifts a copy of the player's row, scrolls the list while the
 * copy flies, and lowers the copy as the real row returns. LateUpdate keeps the copy in view while
 * _isRolling is set.
 */
#include "meta/tournament/leaderboard/RankPanelRender.h"

#include <algorithm>
#include <cmath>

#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"
#include "core/config/ConfigsManager.h"
#include "core/store/CommonDataManager.h"
#include "meta/tournament/CurvesConfig.h"
#include "meta/tournament/RankManager.h"
#include "meta/tournament/leaderboard/RankItems.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Group.h"
#include "platform/ui/ScrollView.h"

namespace tarsel {
namespace {

using ListType = RankPanel::ListType;

constexpr float kLiftSeconds = 0.5f;
constexpr float kLowerSeconds = 0.33f;
constexpr float kRollSpeed = 3000;  // units a second
/// The flight of the player's row, which ends with the roll; also the shortest roll.
constexpr float kFlightSeconds = 2.f / 3;
constexpr float kLongestRollSeconds = 2;

const RankData& Player() { return *GameManager::Instance().UserData().SelfRankData; }

const RankList& RowsOf(ListType listType) {
  const RankManager& tournament = RankManager::Instance();
  return listType == ListType::TotalBest ? tournament.CurRankTotalList
                                         : tournament.CurRankNormalList;
}

Curve RollCurve() {
  // Without a curves config the roll uses a default curve.
  const CurvesConfig* curves = ConfigsManager::Instance().CurvesConfig();
  return curves ? curves->RankRollCurve : Curve();
}

}  // namespace

TARSEL_COMPONENT(RankPanelRender);

void RankPanelRender::Bind(Fields& fields) {
  fields.Bind("_testRender", _testRender);
  fields.Bind("_fakeRankItem", _fakeRankItem);
  fields.Bind("_scaleAnimator", _scaleAnimator);
}

// A roll that is cut short must not leave holes in the next window's list.
void RankPanelRender::OnDestroy() {
  RankItems::SetHideRank(RankItems::kNoPlace, RankItems::kNoPlace);
}

void RankPanelRender::Switcher(ListType listType, bool& isUp, const std::string& from) {
  UpdateTempData(listType);
  // A lower number is a better place: from 12 to 5 is up. This needs the places that
  // UpdateTempData has just read.
  isUp = _curRank < _lastEnterRank;
  _testRender->SetData(RowsOf(listType));
  _testRender->LocateAt(TopRowFor(_lastEnterRank));
  if (!from.empty()) YuvBehaviorEvent(listType, from);
}

void RankPanelRender::UpdateTempData(ListType listType) {
  const RankManager& tournament = RankManager::Instance();
  const bool total = listType == ListType::TotalBest;
  _lastEnterRank = total ? tournament.LastEnterTotalRank() : tournament.LastEnterBestRank();
  _curRank = total ? tournament.CurTotalRank() : tournament.CurBestRank();
  _sorces = total ? Player().TotalScore : Player().BestScore;
}

void RankPanelRender::YuvBehaviorEvent(ListType listType, const std::string& from) {
  const RankManager& tournament = RankManager::Instance();
  auto& settings = CommonDataManager::Instance();
  // The player's own row is in the list and is not counted as a robot.
  const int robots = static_cast<int>(RowsOf(listType).size()) - 1;
  if (listType == ListType::TotalBest) {
    const int times = settings.ShowTotalScoreTimes() + 1;
    settings.SetShowTotalScoreTimes(times);
    YuvEventTrackHelper::Get("show_total_score_rank")
        .ShowTotalScoreRank(from, Player().TotalScore, tournament.CurTotalRank(), times, robots)
        .Send();
  } else {
    const int times = settings.ShowBestScoreTimes() + 1;
    settings.SetShowBestScoreTimes(times);
    YuvEventTrackHelper::Get("show_max_score_rank")
        .ShowMaxScoreRank(from, tournament.CurBestRank(), times, robots, Player().BestScore)
        .Send();
  }
}

int RankPanelRender::TopRowFor(int place) const {
  const float rowsInView = _testRender->Scroll()->Object()->Size().y / _testRender->RowPitch();
  const int rowViews = static_cast<int>(std::ceil(rowsInView));
  // A view 1000 high with a pitch of 150 needs 7 row views. Place 20 then gives 20 - 3 = 17, a row
  // index from 0, so two rows stand above it. Place 2 would give -1 and is held at 0.
  return std::max(place - rowViews / 2, 0);
}

// In the early days the list may have grown shorter than the place of the last visit.
Vec2 RankPanelRender::PositionOf(int place) const {
  // With 30 rows, place 50 becomes row 29, the last one.
  return _testRender->PositionOf(std::min(place, _testRender->Count()) - 1);
}

Routine RankPanelRender::PlayRankChangeAnim() {
  if (_curRank == _lastEnterRank) co_return;
  // The roll has to begin at the old place, even if the list has moved since Switcher placed it.
  _testRender->LocateAt(TopRowFor(_lastEnterRank));
  co_await NextFrame();
  LiftOwnRow();
  co_await Seconds(kLiftSeconds);
  // StartRoll only starts the motion. Its result is the time to wait before the copy may be
  // lowered.
  co_await Seconds(StartRoll());
  LowerOwnRow();
  co_await Seconds(kLowerSeconds);
}

void RankPanelRender::LiftOwnRow() {
  // Both places are hidden, or the player would appear in the list as well as in the copy. The
  // refresh makes rows already in view follow this.
  RankItems::SetHideRank(_lastEnterRank, _curRank);
  _testRender->Refresh();
  _fakeRankItem->SetFakeData(_lastEnterRank, Player().Name, _sorces);
  _fakeRankItem->SetCanvasGroup(1);
  _fakeRankItem->Object()->SetAnchoredPosition(PositionOf(_lastEnterRank));
  _isRolling = true;
  _scaleAnimator->Play("rank_item_scale_1");
}

float RankPanelRender::StartRoll() {
  const int target = TopRowFor(_curRank);
  // This is how far the list scrolls, not how far the player's row travels. It is 0 when both
  // places share the same top row.
  const float distance =
      std::abs(_testRender->OffsetOf(target) - _testRender->OffsetOf(TopRowFor(_lastEnterRank)));
  // A scroll of 4500 units takes 1.5 seconds. One of 1500 would take 0.5 and is raised to 2/3; one
  // of 9000 would take 3 and is cut to 2.
  const float seconds = std::clamp(distance / kRollSpeed, kFlightSeconds, kLongestRollSeconds);
  const Curve curve = RollCurve();
  // The delay makes the flight end with the scroll: in a roll of 1.5 seconds the copy sets off
  // after about 0.83.
  Tween::AnchoredMove(_fakeRankItem->Object(), PositionOf(_curRank), kFlightSeconds)
      .SetEase(curve)
      .SetDelay(seconds - kFlightSeconds);
  _testRender->ScrollTo(target, seconds, curve);
  return seconds;
}

// On a long roll the copy waits at the edge of the view for its flight, instead of leaving with the
// rows. It also has to stay above the row views that the list adds on the way.
void RankPanelRender::LateUpdate() {
  if (!_isRolling) return;
  SceneObject* copy = _fakeRankItem->Object();
  const ScrollView* view = _testRender->Scroll();
  const float halfRow = _testRender->RowPitch() / 2;
  // Positions in the list go down from 0. With an offset of 600, a view 900 high and a pitch of
  // 100, the view spans -600 to -1500, and the copy's centre is held between -650 and -1450.
  const float top = -view->Offset();
  const float bottom = top - view->Object()->Size().y;
  const Vec2 position = copy->AnchoredPosition();
  copy->SetAnchoredPosition({position.x, std::clamp(position.y, bottom + halfRow, top - halfRow)});
  copy->SetAsLastSibling();
}

void RankPanelRender::LowerOwnRow() {
  _isRolling = false;
  _scaleAnimator->Play("rank_item_scale_2");
  // The hidden places are cleared before the refresh, so the real row is already there while the
  // copy fades out above it.
  RankItems::SetHideRank(RankItems::kNoPlace, RankItems::kNoPlace);
  _testRender->Refresh();
  Tween::Fade(_fakeRankItem->GetComponent<Group>(), 0, kLowerSeconds);
}

}  // namespace tarsel
