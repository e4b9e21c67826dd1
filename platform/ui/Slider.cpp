/*
 * Maps a value in a range to a share from 0 to 1 and moves the anchors of fill and handle to it.
 * Pointer input runs the other way, from a place on the track to a value, and goes through
 * `SetValue` like any other change.
 */
#include "platform/ui/Slider.h"

namespace tarsel {

TARSEL_COMPONENT(Slider);

void Slider::Bind(Fields& fields) {
  Control::Bind(fields);
  fields.Bind("min", min_);
  fields.Bind("max", max_);
  fields.Bind("value", value_);
  fields.Bind("wholeNumbers", wholeNumbers_);
  // Descendants with these names are the default, which the fields may replace.
  fill_ = Object()->FindDescendant("fill");
  handle_ = Object()->FindDescendant("handle");
  if (fields.Has("fill")) fields.Bind("fill", fill_);
  if (fields.Has("handle")) fields.Bind("handle", handle_);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  SetValue(value_);
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compared after rounding and clamping, so a drag within one whole step raises nothing.
  if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  // Rounded before clamping, so a fractional limit holds: 2.6 with a maximum of 2.5 becomes 3,
  // then 2.5.
  value_ = std::max(min_, std::min(max_, wholeNumbers_ ? std::round(value) : value));
  const float share = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
  if (fill_) fill_->SetAnchorMax({share, fill_->AnchorMax().y});
  if (handle_) {
    handle_->SetAnchorMin({share, handle_->AnchorMin().y});
    handle_->SetAnchorMax({share, handle_->AnchorMax().y});
  }
}

void Slider::OnDrag(const PointerEvent& event) {
  // The handle's anchors are fractions of its parent, so the pointer is measured there as well.
  const SceneObject* track = handle_ ? handle_->Parent() : Object();
  const Rect rect = track->LocalRect();
  if (!AcceptsInput() || rect.width <= 0) return;
  SetValue(Lerp(min_, max_, (track->WorldToLocal(event.position).x - rect.x) / rect.width));
}

}  // namespace tarsel
