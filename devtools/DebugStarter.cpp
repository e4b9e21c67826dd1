/*
 * Stretches its object over the screen, adds the two debug displays and then a strip whose tap
 * opens the cheat panel.
 */
#include "devtools/DebugStarter.h"

#include "platform/base/Log.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tarsel {

void DebugStarter::Start() {
  Object()->SetSize(Screen::Size());
  Object()->SetPosition(Screen::Size() / 2);
  Prefab::Load("Prefabs/Debug/FPSDisplayer").Instantiate(Object());
  Prefab::Load("Prefabs/LogConsole").Instantiate(Object());

  auto* strip = Prefab::Load("Prefabs/Debug/Strip").Instantiate<Button>(Object());
  // Integer division drops the fraction: a screen 1920 high gives 3840 / 75 = 51, used for both
  // strip and font.
  const int height = 2 * static_cast<int>(Screen::Height()) / 75;
  strip->Object()->SetSize({Screen::Width(), static_cast<float>(height)});
  strip->Object()->GetComponentInChildren<Text>()->SetFontSize(static_cast<float>(height));
  strip->onClick.Subscribe(this, [] {
    Log::Info("click debug");
    // Created without a parent, so the panel is not a child of this overlay.
    Prefab::Load("Prefabs/Debug Panel").Instantiate(nullptr);
  });
}

}  // namespace tarsel
