#pragma once

#include <memory>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Pointer.h"

namespace tarsel {

class Group;
class Image;
class Text;
struct ChallengeData;
struct DailyChallengeItemData;

/// One cell of the calendar.
class DayItem : public Component, public PointerHandler {
 public:
  /// Back to a plain day that was never played.
  void Reset();
  /// A hidden cell keeps its place in the grid.
  void Hide();
  void Show();
  void SetDay(DateTime dateTime, int day);
  /// Shows the day as won, or how far its running game has come.
  void SetChallengeItemData(const std::shared_ptr<DailyChallengeItemData>& record);

  DateTime DateTimeOfItem() const { return dateTimeOfItem; }
  /// Null for a day that was never played.
  const tarsel::ChallengeData* ChallengeData() const { return challengeData.get(); }
  bool IsPastedOrToday() const;
  bool CanPlay() const;

  void OnSelected() { ShowSelection(true); }
  void OnUnselected() { ShowSelection(false); }
  void ShowReachedGoalMark() { reachedGoalMark->SetActive(true); }
  void HideReachedGoalMark() { reachedGoalMark->SetActive(false); }
  SceneObject& GoalMarkTrans() const { return *reachedGoalMark; }

  void OnPointerClick(const PointerEvent& event) override;

  /// A playable day was tapped.
  Event<DayItem&> OnItemClicked;

 private:
  void Bind(Fields& fields) override;
  bool NeedsFrames() const override { return false; }
  void SetVisible(bool visible);
  void ShowSelection(bool selected);

  Ref<Text> _pastedDay;
  Ref<Text> _futureDay;
  Ref<SceneObject> reachedGoalMark;
  Ref<SceneObject> selectMark;
  Ref<Image> progress;
  Ref<SceneObject> progressContent;
  Sprite progressSelect;
  Sprite progressUnselect;
  // The colours of the day's number.
  Color selectDateGradient;
  Color unselectDateGradient;
  Ref<SceneObject> progressBg;
  Ref<Group> mask;

  DateTime dateTimeOfItem;
  std::shared_ptr<const tarsel::ChallengeData> challengeData;
};

}  // namespace tarsel
