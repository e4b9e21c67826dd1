#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace tarsel {

/// A sprite stretched over the object's rectangle, nine-sliced when it has borders; without a
/// sprite, a plain rectangle of its colour.
/// Fields: sprite, preserveAspect, borderScale, additive, fill, fillAmount, fillReversed.
class Image final : public Graphic {
 public:
  /// Fills grow from the left, from the bottom, or clockwise from the top, unless reversed.
  enum class Fill { None, Horizontal, Vertical, Radial };

  const tarsel::Sprite& Sprite() const { return sprite_; }
  void SetSprite(tarsel::Sprite sprite) { sprite_ = std::move(sprite); }
  /// Gives the object the sprite's own size.
  void SetNativeSize();

  float FillAmount() const { return fillAmount_; }
  /// Clamped to 0..1.
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

  void Draw(Canvas& canvas) override;

 private:
  void Bind(Fields& fields) override;
  bool NeedsFrames() const override { return false; }
  Rect DrawnArea(const Rect& rect) const;
  Rect FilledPart(Rect area) const;
  void DrawSliced(Canvas& canvas, const Rect& area) const;
  void DrawRadial(Canvas& canvas, const Rect& area) const;

  tarsel::Sprite sprite_;
  Fill fill_ = Fill::None;
  float fillAmount_ = 1;
  float borderScale_ = 1;
  bool fillReversed_ = false;
  bool preserveAspect_ = false;
  bool additive_ = false;
};

}  // namespace tarsel
