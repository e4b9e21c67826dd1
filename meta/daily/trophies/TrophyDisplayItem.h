#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/time/DateTime.h"

namespace tarsel {

class Image;
class Particles;
class Text;

/// One month of the trophy wall.
class TrophyDisplayItem : public Component {
 public:
  /// Any date in the month. A trophy that is shown as won for the first time sparkles.
  void Setup(DateTime challengeMonth);

 private:
  void Bind(Fields& fields) override;
  bool NeedsFrames() const override { return false; }
  Routine DelayPlayParticle(DateTime challengeMonth);

  Ref<Image> medalSprite;
  Ref<SceneObject> progressContainer;
  Ref<Text> progressText;
  Ref<Text> monthText;
  Ref<Particles> _starEffect;
  /// Where the stars play over each month's picture.
  std::vector<Vec2> _starEffectPos;
};

}  // namespace tarsel
