#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace tarsel {

class Image;
class MiniMapMaterial;

/// Shows a level's thumbnail inside its border, as large as the object allows.
class TinyCompleteIcon : public Component {
 public:
  /// Whichever is missing is not drawn.
  void SetData(const MiniMapMaterial* material, const Sprite& sideSprite);
  /// The same with the thumbnail of that level.
  void ShowLevel(int levelId);

 private:
  void Bind(Fields& fields) override;
  bool NeedsFrames() const override { return false; }

  Ref<SceneObject> frame;
  Ref<Image> tileSide;
  Ref<Image> _showImg;
};

}  // namespace tarsel
