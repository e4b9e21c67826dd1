#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "core/utils/ParseNumber.h"
#include "platform/ui/InputField.h"

namespace tarsel {

/// None also for a number that is out of range or not finite.
template <class Number>
std::optional<Number> ReadTyped(const std::string& text) {
  const std::optional<Number> number = ParseNumber<Number>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

/// Hands every number submitted in the field to `apply`; other text changes nothing.
template <class Number>
void OnNumberSubmitted(InputField& field, const Tracked* owner, std::function<void(Number)> apply) {
  field.onSubmit.Subscribe(owner, [apply = std::move(apply)](const std::string& text) {
    if (const std::optional<Number> number = ReadTyped<Number>(text)) apply(*number);
  });
}

}  // namespace tarsel
