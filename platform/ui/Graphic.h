#pragma once

#include "platform/scene/Component.h"

namespace tarsel {

class Canvas;

/// A component that draws. Fields: color, alpha, raycast.
class Graphic : public Component {
 public:
  tarsel::Color Color() const { return color_; }
  void SetColor(tarsel::Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  /// Whether its rectangle stops the pointer, even when transparent. Off by default; an object with
  /// a pointer handler is hit without it.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

  virtual void Draw(Canvas&) {}

 protected:
  void Bind(Fields& fields) override;

 private:
  tarsel::Color color_;
  bool raycastTarget_ = false;
};

}  // namespace tarsel
