#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace tarsel {

/// Clips to its rectangle and moves its content up and down by drag, inertia and wheel. Field:
/// content, a child hung from the top (anchor "stretch-top", pivot "top"). While it is disabled it
/// still clips, but the player cannot scroll.
class ScrollView final : public Component, public DragHandler {
 public:
  SceneObject* Content() const { return content_; }
  /// How far the content is scrolled: 0 shows its top, `MaxOffset` its bottom.
  float Offset() const;
  float MaxOffset() const;
  /// Clamped; stops any glide.
  void SetOffset(float offset);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 private:
  void Bind(Fields& fields) override;
  void Update() override;
  void OnDisable() override;
  void Place(float offset);

  Ref<SceneObject> content_;
  bool dragging_ = false;
  float dragOffset_ = 0;
  float lastOffset_ = 0;
  float velocity_ = 0;
};

}  // namespace tarsel
