/*
 * Turns the safe area from pixels into fractions of the screen and sets them as the target's
 * anchors; a lower edge at 120 of 2400 pixels gives an anchor of 0.05.
 */
#include "screens/widgets/SafeAreaPanel.h"

#include "platform/scene/Screen.h"

namespace tarsel {
namespace {

Vec2 AsScreenFraction(Vec2 point) {
  return {point.x / Screen::Width(), point.y / Screen::Height()};
}

}  // namespace

TARSEL_COMPONENT(SafeAreaPanel);

void SafeAreaPanel::Bind(Fields& fields) { fields.Bind("target", target); }

void SafeAreaPanel::ApplySafeArea() {
  const Rect area = Screen::SafeArea();
  target->SetAnchorMin(AsScreenFraction(area.Min()));
  target->SetAnchorMax(AsScreenFraction(area.Max()));
}

}  // namespace tarsel
