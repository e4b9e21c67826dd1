#pragma once

#include "meta/milestones/PropRewardTask.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/resources/Prefab.h"
#include "platform/scene/Component.h"

namespace tarsel {

class GameView;
class PropButton;

// Presents claimed milestones on the play view, which is on the same object, and then introduces
// each prop that the player has received for the first time.
class MilestonePresenter : public Component {
 public:
  // Both wait for a free moment first. Positions are the marker's, on the screen.
  Routine DetectToShowMilestoneBoxDialog(Vec2 boxPosition, PropRewardTask task, bool isTrophy);
  Routine DetectToShowMilestoneRewardEffect(Prefab propFlyEffect, Vec2 origin, PropRewardTask task);

 private:
  GameView& View() const;
  // Null for a prop without a button.
  PropButton* ButtonOf(PropType type) const;

  Routine WaitForFreeMoment();
  void OnBoxClosed(const PropRewardTask& task);
  void OnIconLanded(SceneObject& badge);

  Routine Delay2DisplayPropGuide();
  void StartPropGuides();
  Routine Try2DisplayPropGuide();
  Routine DisplayPropGuide(Ref<PropButton> propButton);

  RoutineHandle guideRoutine;
};

}  // namespace tarsel
