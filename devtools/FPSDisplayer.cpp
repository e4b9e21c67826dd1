/*
 * Smooths the unscaled frame time on each update and shows it in milliseconds and as a rate.
 */
#include "devtools/FPSDisplayer.h"

#include <fmt/core.h>

#include "platform/scene/Screen.h"
#include "platform/ui/Text.h"

namespace tarsel {

TARSEL_COMPONENT(FPSDisplayer);

void FPSDisplayer::Bind(Fields& fields) { fields.Bind("label", label); }

void FPSDisplayer::Start() {
  const int screenHeight = static_cast<int>(Screen::Height());
  // On a screen 1920 high the label sits 76 down and is 38 high.
  const int top = 2 * screenHeight / 50;
  const int height = 2 * screenHeight / 100;
  Object()->SetAnchoredPosition({0, -static_cast<float>(top)});
  Object()->SetSize({Screen::Width(), static_cast<float>(height)});
  label->SetFontSize(static_cast<float>(height));
}

void FPSDisplayer::Update() {
  constexpr float kSmoothing = 0.1f;
  // Starting from zero, steady frames of 20 ms give 2 ms, then 3.8 ms, closing in gradually.
  deltaTime += (Time::UnscaledDeltaTime() - deltaTime) * kSmoothing;
  // Also keeps the rate from dividing by zero.
  if (deltaTime > 0)
    label->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}

}  // namespace tarsel
