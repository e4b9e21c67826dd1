/*
 * Subscribes a handler under the owner that plays the click before running the action; it keeps
 * the action for later taps, so an empty one must not be passed.
 */
#include "screens/widgets/ButtonClick.h"

#include <utility>

#include "core/audio/SoundManager.h"
#include "platform/ui/Button.h"

namespace tarsel {

void OnTap(Button& button, Component* owner, std::function<void()> action) {
  button.onClick.Subscribe(owner, [action = std::move(action)] {
    SoundManager::Instance().PlayButtonClick();
    action();
  });
}

}  // namespace tarsel
