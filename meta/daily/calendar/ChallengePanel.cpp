/*
 * Shows a month of daily puzzles as a calendar, with the month's trophy and the progress towards
 * it. `Start` makes the cells once, and `UpdateTime` refills them for the month chosen in
 * `GameManager`: it lays out the days, applies the saved records, selects a day, sets the trophy
 * and sends the page event. Later steps read what earlier ones left in `curTime`,
 * `currentDayItems` and `hasGotTrophy`. If the player has just won a day shown here, `PlayTweener`
 * then replays that win as a chain of animations.
 */
#include "meta/daily/calendar/ChallengePanel.h"

#include <fmt/core.h>

#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"
#include "core/config/GameConst.h"
#include "core/store/CommonDataManager.h"
#include "meta/daily/calendar/DayItem.h"
#include "meta/daily/calendar/GoalCompleteAnimation.h"
#include "meta/daily/trophies/TrophyGotPanel.h"
#include "meta/daily/trophies/TrophyUtils.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/dialogs/CommonTransitionView.h"
#include "screens/dialogs/WindowUtils.h"
#include "screens/widgets/ButtonClick.h"

namespace tarsel {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kShadowOverlap = 25;
constexpr float kStarsBelowTop = 10;
constexpr double kPauseBeforeTrophy = 0.7;
constexpr float kLightSeconds = 0.16f;
constexpr float kFillSeconds = 0.8f;

// Starts something that ends with a callback, and waits for that.
Routine UntilCalledBack(std::function<void(std::function<void()>)> start) {
  // The flag is shared, so a late callback still has something to write to. A callback that fires
  // inside `start` works too, as the flag is already set when the wait begins.
  const auto done = std::make_shared<bool>(false);
  start([done] { *done = true; });
  co_await Until([done] { return *done; });
}

}  // namespace

struct ChallengePanel::MonthProgress {
  // Days won, leaving out records dated after today.
  int reached = 0;
  // Lists for the page event, every entry followed by `Divide`.
  std::string completeDates;
  std::string completeIds;
  std::string unfinishedIds;
};

TARSEL_COMPONENT(ChallengePanel);

void ChallengePanel::Bind(Fields& fields) {
  fields.Bind("dayItem", dayItem);
  fields.Bind("dayItemsContainer", dayItemsContainer);
  fields.Bind("_prevMonth", _prevMonth);
  fields.Bind("_nextMonth", _nextMonth);
  fields.Bind("btnPlay", btnPlay);
  fields.Bind("trophyEntry", trophyEntry);
  fields.Bind("mmyy", mmyy);
  fields.Bind("goalText", goalText);
  fields.Bind("trophyDisableImg", trophyDisableImg);
  fields.Bind("trophyEnableImg", trophyEnableImg);
  fields.Bind("trophyShadow", trophyShadow);
  fields.Bind("trophyGotStarContainer", trophyGotStarContainer);
  fields.Bind("trophyHaloImg", trophyHaloImg);
  fields.Bind("trophyLightImg", trophyLightImg);
  fields.Bind("trophyEffect", trophyEffect);
  fields.Bind("challengeLockedState", challengeLockedState);
  fields.Bind("challengeUnlockedState", challengeUnlockedState);
  fields.Bind("challengeLockedScore", challengeLockedScore);
  fields.Bind("MedalContainer", MedalContainer);
  fields.Bind("GoalContainer", GoalContainer);
  fields.Bind("_preNormal", _preNormal);
  fields.Bind("_preAnimation", _preAnimation);
}

void ChallengePanel::OnCreate() {
  OnTap(*_prevMonth, this, [this] { TurnMonth(-1, "prev"); });
  OnTap(*_nextMonth, this, [this] { TurnMonth(1, "next"); });
  OnTap(*btnPlay, this, [this] { PlaySelectedDay(); });
  OnTap(*trophyEntry, this, [this] { OpenTrophyWall(); });
  trophyEffect->SetActive(false);
}

void ChallengePanel::Start() {
  ShowLockState();
  // The cells are reused for each month, so there must be enough for the longest case: 6 leading
  // blanks and 31 days make 37.
  for (int i = 0; i < TotalDateNum; ++i) {
    _dateItems.emplace_back(Instantiate(dayItem, dayItemsContainer)->GetComponent<DayItem>());
  }
  const GameManager& game = GameManager::Instance();
  UpdateTime(game.TabActionFrom());

  // Searches the cells that `UpdateTime` has just filled, so it has to follow that call. A win in
  // a month not on display finds no cell and plays nothing.
  const auto justReached = std::ranges::find_if(currentDayItems, [&](const Ref<DayItem>& day) {
    return day->DateTimeOfItem() == game.JustReachedDailyGoalDate;
  });
  if (justReached != currentDayItems.end()) StartRoutine(PlayTweener(*justReached));
}

void ChallengePanel::ShowLockState() {
  const bool unlocked = CommonDataManager::Instance().IsDailyChallengeUnlocked();
  challengeUnlockedState->SetActive(unlocked);
  challengeLockedState->SetActive(!unlocked);
  challengeLockedScore->SetText(std::to_string(GameConst::ScoreOfUnlockChallenge));
}

void ChallengePanel::TurnMonth(int step, const std::string& showFrom) {
  GameManager& game = GameManager::Instance();
  // The step is not checked against the range here; `UpdateTime` hides the arrow that would lead
  // past either end.
  game.SetCurrentMonthIndex(game.CurrentMonthIndex() + step);
  UpdateTime(showFrom);
}

void ChallengePanel::PlaySelectedDay() {
  if (!CommonDataManager::Instance().IsDailyChallengeUnlocked()) return;
  GameManager::Instance().PlayChallenge(curSelectDayItem->DateTimeOfItem(), "calender_play");
}

void ChallengePanel::OpenTrophyWall() {
  CommonTransitionView::Cover(
      *this, [this] { WindowUtils::ShowTrophyDisplayWindow(*Object()->Parent()); });
}

void ChallengePanel::UpdateTime(const std::string& showFrom) {
  const GameManager& game = GameManager::Instance();
  // Counts months from the current challenge day: with a start index of 5 and a current index of
  // 3, it goes two months back.
  curTime = game.DailyChallengeDayTime.AddMonths(game.CurrentMonthIndex() - game.StartMonthIndex());
  mmyy->SetText(curTime.ToString("MMMM yyyy"));
  _prevMonth->Object()->SetActive(game.CurrentMonthIndex() > 0);
  _nextMonth->Object()->SetActive(game.CurrentMonthIndex() < game.TotalMonthNum() - 1);
  LayOutDays();

  // Needs the cells laid out first, because it finds them by day number and `LayOutDays` resets
  // them.
  const MonthProgress progress = ApplyRecords();
  const std::string progressText = fmt::format("{}/{}", progress.reached, currentDayItems.size());
  goalText->SetText(progressText);
  SelectOpenDay();
  // The trophy takes every day of the month: 30 of 30 wins it, 29 does not.
  hasGotTrophy = progress.reached >= std::ssize(currentDayItems);
  ShowTrophy();
  const auto playable =
      std::ranges::count_if(currentDayItems, [](const auto& day) { return day->CanPlay(); });
  // Measured against the days that answer `CanPlay`, not the whole month, so the arrow may be
  // animated before the trophy is won.
  UpdatePrebtnState(progress.reached >= playable);
  // Comes after `ShowTrophy`, which sets the sprites and their native size, because the layout is
  // worked out from the trophy's rectangle.
  LayOutTrophy();

  YuvEventTrackHelper::Get("show_calendar_page")
      .With("month", curTime.Month())
      .With("dailychallenge_progress", progressText)
      .With("complete_date", progress.completeDates)
      .With("complete_ids", progress.completeIds)
      .With("unfinish_ids", progress.unfinishedIds)
      .With("show_way", showFrom)
      .Send();
}

int ChallengePanel::GetDays(int dayOfWeek) {
  // Anything outside 0 to 6 counts as 0, so the month never starts beyond the first seven cells.
  return dayOfWeek >= 0 && dayOfWeek <= 6 ? dayOfWeek : 0;
}

void ChallengePanel::LayOutDays() {
  for (const Ref<DayItem>& cell : _dateItems) {
    // Cells outlive a month change, so the old subscription goes first; otherwise one tap would be
    // handled several times.
    cell->OnItemClicked.Unsubscribe(this);
    cell->Reset();
    cell->Hide();
  }
  currentDayItems.clear();

  const DateTime first(curTime.Year(), curTime.Month(), 1);
  const int lead = GetDays(first.DayOfWeek());
  for (int i = 0; i < DateTime::DaysInMonth(first.Year(), first.Month()); ++i) {
    // The lead leaves blank cells before day 1: with a lead of 3, day 1 sits in cell 3 and day 31
    // in cell 33.
    const Ref<DayItem>& cell = currentDayItems.emplace_back(_dateItems[lead + i]);
    cell->Show();
    cell->SetDay(first.AddDays(i), i + 1);
    cell->OnItemClicked.Subscribe(this, [this](DayItem& item) { OnDayItemClicked(item); });
  }
}

ChallengePanel::MonthProgress ChallengePanel::ApplyRecords() {
  MonthProgress progress;
  const UserData& user = GameManager::Instance().UserData();
  for (const auto& record :
       user.FindChallengeItemsDataByYearAndMonth(curTime.Year(), curTime.Month())) {
    // Days count from 1 and cells from 0, so day 1 is at index 0.
    DayItem& cell = *currentDayItems[record->Day() - 1];
    // A record dated after today is left out of the cell, the count and the lists alike.
    if (!cell.IsPastedOrToday()) continue;
    cell.SetChallengeItemData(record);
    const std::string id = std::to_string(record->ChallengeData.Index) + Divide;
    if (record->ChallengeData.HasReachedGoal) {
      ++progress.reached;
      progress.completeDates += std::to_string(record->Day()) + Divide;
      progress.completeIds += id;
    } else {
      progress.unfinishedIds += id;
    }
  }
  return progress;
}

// The latest day still to be won, or else the latest there is.
void ChallengePanel::SelectOpenDay() {
  DayItem* latest = nullptr;
  DayItem* latestOpen = nullptr;
  for (DayItem* day : currentDayItems) {
    // Cells are in date order, so the first day still to come ends the search.
    if (!day->IsPastedOrToday()) break;
    latest = day;
    // A day without a record counts as open. If days 1 and 3 are won and today is day 3, day 2 is
    // selected.
    if (!day->ChallengeData() || !day->ChallengeData()->HasReachedGoal) latestOpen = day;
  }
  if (latest) OnDayItemClicked(latestOpen ? *latestOpen : *latest);
}

void ChallengePanel::OnDayItemClicked(DayItem& item) {
  // The old cell is released first, so tapping the selected day again leaves it selected.
  if (curSelectDayItem) curSelectDayItem->OnUnselected();
  curSelectDayItem = &item;
  item.OnSelected();
}

void ChallengePanel::UpdatePrebtnState(bool showAnimation) {
  // Relies on `UpdateTime` having already shown or hidden the arrow for this month.
  if (!_prevMonth->Object()->ActiveSelf()) return;
  _preAnimation->SetActive(showAnimation);
  _preNormal->SetActive(!showAnimation);
}

void ChallengePanel::ShowTrophy() {
  trophyDisableImg->SetSprite(TrophyUtils::GetTrophySprite(curTime.Month(), false));
  trophyDisableImg->SetNativeSize();
  trophyEnableImg->SetSprite(TrophyUtils::GetTrophySprite(curTime.Month(), true));
  trophyEnableImg->SetNativeSize();
  UpdateTrophyStatus(hasGotTrophy);
}

void ChallengePanel::UpdateTrophyStatus(bool won) {
  trophyEnableImg->SetFillAmount(won ? 1 : 0);
  trophyHaloImg->SetAlpha(won ? 1 : 0);
  // The stars belong to the winning animation and stay hidden in both resting states.
  trophyGotStarContainer->SetAlpha(0);
}

void ChallengePanel::LayOutTrophy() {
  const SceneObject& trophy = *trophyDisableImg->Object();
  // The trophy's bottom edge, scaled but still relative to its own position: a rectangle starting
  // at -100 with scale 0.5 gives -50.
  const float foot = trophy.LocalRect().y * trophy.Scale().y;
  trophyShadow->SetPivot({0.5f, 1});
  // The pivot is the shadow's top edge, so the added 25 lifts it over the trophy's foot.
  trophyShadow->SetAnchoredPosition({0, foot + trophy.LocalPosition().y + kShadowOverlap});
  GoalContainer->SetPivot(kCentre);
  // Centres the goal between the foot and the container's bottom edge: -50 and -150 give -100.
  GoalContainer->SetAnchoredPosition({0, (foot + MedalContainer->LocalRect().y) / 2});
}

Routine ChallengePanel::PlayTweener(Ref<DayItem> justReachedGoalDayItem) {
  DayItem& day = *justReachedGoalDayItem;
  day.HideReachedGoalMark();
  // `UpdateTime` has already drawn the win, so the mark and the trophy go back to unwon for the
  // animations to bring them in.
  if (hasGotTrophy) UpdateTrophyStatus(false);
  co_await NextFrame();

  // It stays to the end, keeping the player's hands off the calendar.
  const Ref goalPanel(&WindowUtils::ShowGoalCompleteDialog(*Object()->Parent()));
  co_await UntilCalledBack([&](const std::function<void()>& done) {
    goalPanel->Display(day.GoalMarkTrans().Position(), [justReachedGoalDayItem, done] {
      // Cleared once the mark has landed, so that opening the calendar again does not replay the
      // win.
      GameManager::Instance().JustReachedDailyGoalDate = DateTime::MinValue();
      justReachedGoalDayItem->ShowReachedGoalMark();
      done();
    });
  });

  if (hasGotTrophy) {
    // The trophy view and the fill animation run one after the other, each waiting for the
    // callback of the one before.
    co_await Seconds(kPauseBeforeTrophy);
    co_await UntilCalledBack([this](const std::function<void()>& done) {
      WindowUtils::ShowTrophyGoalView(*Object()->Parent()).Show(curTime.Month(), done);
    });
    co_await UntilCalledBack(
        [this](const std::function<void()>& done) { PlayGotTrophyAnimation(done); });
    UpdateTrophyStatus(hasGotTrophy);
  }
  Destroy(goalPanel->Object());
}

void ChallengePanel::PlayGotTrophyAnimation(std::function<void()> onComplete) {
  trophyLightImg->SetActive(true);
  trophyLightImg->SetScale({0.1f, 0.5f});
  trophyEffect->SetActive(true);
  trophyHaloImg->SetColor(Color().WithAlpha(0));

  const SceneObject& trophy = *trophyDisableImg->Object();
  // The stars travel from the trophy's bottom edge to just under its top: an unscaled trophy at 0
  // reaching from -100 to 100 gives -100 and 90.
  const float bottom = trophy.LocalPosition().y + trophy.LocalRect().y * trophy.Scale().y;
  const float top =
      trophy.LocalPosition().y + trophy.LocalRect().Max().y * trophy.Scale().y - kStarsBelowTop;
  // One amount moves both the stars and the fill, which keeps the two in step.
  const auto fillTo = [this, bottom, top](float amount) {
    trophyGotStarContainer->Object()->SetAnchoredPosition({0, Lerp(bottom, top, amount)});
    trophyEnableImg->SetFillAmount(amount);
  };
  trophyGotStarContainer->Object()->SetPivot(kCentre);
  trophyGotStarContainer->SetAlpha(1);
  // Sets the starting state now, since the fill tween begins only after the light has grown.
  fillTo(0);

  // The light grows for 0.16 seconds, fill and halo take 0.8 together, and stars and light fade
  // out in 0.16, so 1.12 in all.
  Tween::Sequence(this)
      .Append(Tween::Scale(trophyLightImg, Vec2{0.33f, 0.5f}, kLightSeconds))
      .Append(Tween::Value(this, 0, 1, kFillSeconds, fillTo).SetEase(Ease::Linear))
      .Join(Tween::Fade(trophyHaloImg.Get(), 1, kFillSeconds))
      .Append(Tween::Fade(trophyGotStarContainer.Get(), 0, kLightSeconds))
      .Join(Tween::Scale(trophyLightImg, 0.1f, kLightSeconds))
      .OnComplete([this, onComplete = std::move(onComplete)] {
        trophyLightImg->SetActive(false);
        // `PlayTweener` waits for this call before it removes the goal panel.
        if (onComplete) onComplete();
      });
}

}  // namespace tarsel
