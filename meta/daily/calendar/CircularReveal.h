#pragma once

#include "platform/ui/Graphic.h"

namespace tarsel {

/// Covers its rectangle with its colour, except for a round hole.
class CircularReveal final : public Graphic {
 public:
  /// In the object's own space.
  void SetCenter(Vec2 center) { center_ = center; }
  void SetRadius(float radius) { radius_ = radius; }

  void Draw(Canvas& canvas) override;

 private:
  bool NeedsFrames() const override { return false; }

  Vec2 center_;
  float radius_ = 0;
};

}  // namespace tarsel
