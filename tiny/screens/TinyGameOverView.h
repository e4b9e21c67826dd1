#pragma once

#include "platform/scene/Component.h"

namespace tarsel {

class Animator;
class Button;
class Text;
class TinyCompleteIcon;

/// The panel after a won Quest level, which leads to the next one.
class TinyGameOverView : public Component {
 public:
  static constexpr const char* adPlace = "tinygame_succ_continue";

  /// Called once the level id has moved past the level just won.
  void Show();
  void Hide();

 private:
  void Bind(Fields& fields) override;
  Routine RegistNextLevelBtn();
  Routine EnterNextLevel();

  Ref<Button> enterNextLevel;
  Ref<Animator> _animator;
  Ref<Text> _lvDesc;
  Ref<TinyCompleteIcon> _picture;
  RoutineHandle nextLvCoroutine;
};

}  // namespace tarsel
