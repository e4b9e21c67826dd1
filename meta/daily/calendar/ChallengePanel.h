#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/time/DateTime.h"

namespace tarsel {

class Button;
class DayItem;
class Group;
class Image;
class Text;

/// The home screen's daily-challenge tab: one month of days, its progress and its trophy.
class ChallengePanel : public Component {
 public:
  /// Six weeks of seven days.
  static constexpr int TotalDateNum = 42;
  static constexpr char Divide[] = "/";

  /// Lays out the month that the controller names and reports it as shown.
  void UpdateTime(const std::string& showFrom);
  void OnDayItemClicked(DayItem& item);
  void UpdateTrophyStatus(bool won);
  /// An animated previous-month button invites a player who has won every day here to go back.
  void UpdatePrebtnState(bool showAnimation);
  /// Fills the trophy with colour from its foot up.
  void PlayGotTrophyAnimation(std::function<void()> onComplete);
  /// Celebrates a day that was just won, and its month if that completed it.
  Routine PlayTweener(Ref<DayItem> justReachedGoalDayItem);
  /// The blank cells before a month that begins on that day of the week (Sunday is 0).
  static int GetDays(int dayOfWeek);

 private:
  struct MonthProgress;

  void Bind(Fields& fields) override;
  void OnCreate() override;
  void Start() override;

  void TurnMonth(int step, const std::string& showFrom);
  void PlaySelectedDay();
  void OpenTrophyWall();
  void ShowLockState();
  void LayOutDays();
  MonthProgress ApplyRecords();
  void SelectOpenDay();
  void ShowTrophy();
  void LayOutTrophy();

  Ref<SceneObject> dayItem;
  Ref<SceneObject> dayItemsContainer;
  Ref<Button> _prevMonth;
  Ref<Button> _nextMonth;
  Ref<Button> btnPlay;
  Ref<Button> trophyEntry;
  Ref<Text> mmyy;
  Ref<Text> goalText;
  Ref<Image> trophyDisableImg;
  Ref<Image> trophyEnableImg;
  Ref<SceneObject> trophyShadow;
  Ref<Group> trophyGotStarContainer;
  Ref<Image> trophyHaloImg;
  Ref<SceneObject> trophyLightImg;
  Ref<SceneObject> trophyEffect;
  Ref<SceneObject> challengeLockedState;
  Ref<SceneObject> challengeUnlockedState;
  Ref<Text> challengeLockedScore;
  Ref<SceneObject> MedalContainer;
  Ref<SceneObject> GoalContainer;
  Ref<SceneObject> _preNormal;
  Ref<SceneObject> _preAnimation;

  std::vector<Ref<DayItem>> _dateItems;
  /// Element d - 1 is day d of the shown month.
  std::vector<Ref<DayItem>> currentDayItems;
  bool hasGotTrophy = false;
  DateTime curTime;
  Ref<DayItem> curSelectDayItem;
};

}  // namespace tarsel
