#pragma once

#include "platform/base/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace tarsel {

class Button;
class Image;

// Shows and flips the saved vibration setting.
class VibrationToggleButton : public Component {
 public:
  void RefreshVibration();

  void Bind(Fields& fields) override;
  void Start() override;

 private:
  Sprite vibrationDisable;
  Sprite vibrationEnable;
  Ref<Button> btnVibration;
  Ref<Image> vibrationImg;
};

}  // namespace tarsel
