#include "screens/widgets/CountUp.h"

#include <string>

#include "platform/ui/Text.h"

namespace tarsel {

Tween CountUp(Text& text, int from, int to, float seconds) {
  // The tween ends with the text, so the reference cannot outlive it.
  const auto show = [&text, to](float missing) {
    text.SetText(std::to_string(to - static_cast<int>(missing)));
  };
  return Tween::Value(&text, static_cast<float>(to - from), 0, seconds, show).SetEase(Ease::Linear);
}

}  // namespace tarsel
