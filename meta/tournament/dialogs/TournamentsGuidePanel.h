#pragma once

#include <functional>
#include <vector>

#include "screens/dialogs/BaseDialogAnimation.h"

namespace tarsel {

class Button;

/// The pages that explain the tournament on the first visit to the leaderboard.
class TournamentsGuidePanel : public BaseDialogAnimation {
 public:
  /// Runs after the last page.
  void SetFinishCallback(std::function<void()> finish) { _finishCall = std::move(finish); }
  void PlayAppearAnimation() override;
  void OnClickNext();

 private:
  void Bind(Fields& fields) override;
  void Start() override;
  Routine ShowNext();

  Ref<Button> nextBtn;
  std::vector<Ref<SceneObject>> guides;
  std::function<void()> _finishCall;
  size_t idx = 0;
};

}  // namespace tarsel
