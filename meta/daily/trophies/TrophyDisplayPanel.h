#pragma once

#include "meta/daily/trophies/TrophyWall.h"

namespace tarsel {

class Button;

/// The trophy wall as a full-screen window with a way back.
class TrophyDisplayPanel : public TrophyWall {
 private:
  void Bind(Fields& fields) override;
  void Start() override;

  Ref<Button> returnBtn;
  Ref<SceneObject> topBar;
  /// The area that the top bar reaches down to.
  Ref<SceneObject> above;
};

}  // namespace tarsel
