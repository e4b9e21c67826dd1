/*
 * Scrolls the content by setting its anchored position, which is itself the only record of the
 * offset. Dragging places the content directly while `Update` measures its speed; after the
 * release `Update` lets it glide on and pulls it back from beyond its ends. `SetOffset`, which the
 * wheel uses too, stops that motion.
 */
#include "platform/ui/ScrollView.h"

namespace tarsel {
namespace {

// An exponential rate: a glide keeps exp(-2.5), about 8%, of its speed after a second.
constexpr float kGlideDecayPerSecond = 2.5f;
constexpr float kSpringPerSecond = 14;
constexpr float kRestingSpeed = 10;
constexpr float kUnitsPerWheelNotch = 160;
/// The share of the finger's movement that the content follows beyond its ends.
constexpr float kOverpull = 0.35f;

}  // namespace

TARSEL_COMPONENT(ScrollView);

void ScrollView::Bind(Fields& fields) { fields.Bind("content", content_); }

float ScrollView::Offset() const { return content_->AnchoredPosition().y; }

float ScrollView::MaxOffset() const {
  return std::max(content_->Size().y - Object()->Size().y, 0.f);
}

void ScrollView::Place(float offset) {
  content_->SetAnchoredPosition({content_->AnchoredPosition().x, offset});
}

void ScrollView::SetOffset(float offset) {
  velocity_ = 0;
  Place(std::clamp(offset, 0.f, MaxOffset()));
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  dragOffset_ = lastOffset_ = Offset();
  velocity_ = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging_) return;
  // Sums the finger's full movement in local units, so the resistance is applied once. With a
  // maximum of 100, a sum of 200 places the content at 135.
  dragOffset_ += event.delta.y / Object()->WorldScale().y;
  const float inside = std::clamp(dragOffset_, 0.f, MaxOffset());
  Place(inside + (dragOffset_ - inside) * kOverpull);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(float notches) {
  if (!dragging_) SetOffset(Offset() - notches * kUnitsPerWheelNotch);
}

void ScrollView::OnDisable() {
  dragging_ = false;
  velocity_ = 0;
}

void ScrollView::Update() {
  const float seconds = Time::UnscaledDeltaTime();
  const float offset = Offset();
  if (seconds <= 0) return;
  if (dragging_) {
    // Averaging smooths uneven frames, and a finger held still before the release halves the speed
    // each frame.
    velocity_ = Lerp(velocity_, (offset - std::exchange(lastOffset_, offset)) / seconds, 0.5f);
    return;
  }

  const float inside = std::clamp(offset, 0.f, MaxOffset());
  // The exponential makes two short frames act like one long one.
  const float spring = std::exp(-kSpringPerSecond * seconds);
  const float beyond = (offset - inside) * spring;
  velocity_ *= offset == inside ? std::exp(-kGlideDecayPerSecond * seconds) : spring * spring;
  if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
  // The last half unit is dropped, as the decay alone would not quite reach the end.
  Place(inside + (std::abs(beyond) < 0.5f ? 0 : beyond) + velocity_ * seconds);
}

}  // namespace tarsel
