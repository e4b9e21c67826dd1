/*
 * Keeps one calendar cell's look in step with its date, its record and its selection. SetDay
 * decides whether the past or the future number shows, and SetChallengeItemData then lays a
 * record's result over it. Selection only changes sprites, colours and marks. A tap on a day that
 * has come is passed on through OnItemClicked, and the cell does not select itself.
 */
#include "meta/daily/calendar/DayItem.h"

#include "core/GameManager.h"
#include "core/audio/SoundManager.h"
#include "core/config/GameConst.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tarsel {

TARSEL_COMPONENT(DayItem);

void DayItem::Bind(Fields& fields) {
  fields.Bind("_pastedDay", _pastedDay);
  fields.Bind("_futureDay", _futureDay);
  fields.Bind("reachedGoalMark", reachedGoalMark);
  fields.Bind("selectMark", selectMark);
  fields.Bind("progress", progress);
  fields.Bind("progressContent", progressContent);
  fields.Bind("progressSelect", progressSelect);
  fields.Bind("progressUnselect", progressUnselect);
  fields.Bind("selectDateGradient", selectDateGradient);
  fields.Bind("unselectDateGradient", unselectDateGradient);
  fields.Bind("progressBg", progressBg);
  fields.Bind("mask", mask);
}

// Date, visibility and number colours stay as they are; SetDay, Show or Hide, and OnUnselected
// change those.
void DayItem::Reset() {
  selectMark->SetActive(false);
  progressContent->SetActive(false);
  HideReachedGoalMark();
  challengeData = nullptr;
}

void DayItem::Hide() { SetVisible(false); }
void DayItem::Show() { SetVisible(true); }

void DayItem::SetVisible(bool visible) {
  // Alpha alone would leave an invisible cell that still catches taps.
  mask->SetAlpha(visible ? 1 : 0);
  mask->SetInteractable(visible);
  mask->SetBlocksRaycasts(visible);
}

void DayItem::SetDay(DateTime dateTime, int day) {
  dateTimeOfItem = dateTime;
  _pastedDay->Object()->SetActive(IsPastedOrToday());
  _futureDay->Object()->SetActive(!IsPastedOrToday());
  _pastedDay->SetText(std::to_string(day));
  _futureDay->SetText(std::to_string(day));
}

void DayItem::SetChallengeItemData(const std::shared_ptr<DailyChallengeItemData>& record) {
  // The aliasing pointer points at the inner ChallengeData but shares ownership of the whole
  // record, which therefore stays alive while the cell refers to it.
  challengeData = {record, &record->ChallengeData};
  const int score = record->GameData->CurrentScore;
  reachedGoalMark->SetActive(challengeData->HasReachedGoal);
  progressContent->SetActive(!challengeData->HasReachedGoal && score > 0);
  progress->SetFillAmount(static_cast<float>(score) / GameConst::ScoreOfChallengeGoal);
}

bool DayItem::IsPastedOrToday() const {
  return dateTimeOfItem <= GameManager::Instance().DailyChallengeDayTime;
}

// Answers from what SetDay last displayed, so SetDay must have run; IsPastedOrToday compares with
// the manager's day afresh.
bool DayItem::CanPlay() const { return _pastedDay->Object()->ActiveSelf(); }

void DayItem::ShowSelection(bool selected) {
  progress->SetSprite(selected ? progressSelect : progressUnselect);
  _pastedDay->SetColor(selected ? selectDateGradient : unselectDateGradient);
  selectMark->SetActive(selected);
  progressBg->SetActive(!selected);
}

void DayItem::OnPointerClick(const PointerEvent&) {
  if (!IsPastedOrToday()) return;
  SoundManager::Instance().PlayButtonClick();
  OnItemClicked.Raise(*this);
}

}  // namespace tarsel
