#pragma once

#include "platform/scene/Component.h"

namespace tarsel {

/// Lines up its active children late in every frame; they keep their own sizes.
/// Fields: direction (horizontal, vertical, grid), columns, spacing, padding, align (fractions of
/// the free room: "0.5 0.5" centres, "0 1" is top left), fitWidth, fitHeight.
class LayoutGroup final : public Component {
 public:
  /// Lays out now, nested groups first.
  void Rebuild();

 private:
  enum class Direction { Horizontal, Vertical, Grid };

  void Bind(Fields& fields) override;
  void OnEnable() override { Rebuild(); }
  void LateUpdate() override { Rebuild(); }

  Direction direction_ = Direction::Horizontal;
  int columns_ = 1;
  Vec2 spacing_;
  Insets padding_;
  Vec2 align_{0.5f, 0.5f};
  bool fitWidth_ = false;
  bool fitHeight_ = false;
};

}  // namespace tarsel
