#pragma once

#include "platform/base/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace tarsel {

class Button;
class Image;

// Shows and flips the saved sound setting.
class SoundToggleButton : public Component {
 public:
  void RefreshSoundState();

  void Bind(Fields& fields) override;
  void Start() override;

 private:
  Sprite soundDisable;
  Sprite soundEnable;
  Ref<Button> btnSound;
  Ref<Image> soundImg;
};

}  // namespace tarsel
