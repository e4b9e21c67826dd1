/*
 * Multiplies the object's scale once, on creation, by the screen height over 1920: a height of
 * 2400 gives a factor of 1.25.
 */
#include "screens/widgets/HighDpiCompatibility.h"

#include "platform/scene/Screen.h"

namespace tarsel {
namespace {

constexpr float kReferenceHeight = 1920;

}  // namespace

TARSEL_COMPONENT(HighDpiCompatibility);

void HighDpiCompatibility::OnCreate() {
  Object()->SetScale(Object()->Scale() * (Screen::Height() / kReferenceHeight));
}

}  // namespace tarsel
