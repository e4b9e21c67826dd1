/*
 * Links a slider and a number field to the shared `SmartModeConfig`, so that edits reach its other
 * holders at once. `OnCreate` installs the handlers, which ignore input until `Setup` has supplied
 * a config.
 */
#include "devtools/editors/DebugDifficultyItemView.h"

#include <fmt/core.h>

#include <algorithm>

#include "devtools/NumberInput.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "puzzle/deal/SmartModeConfig.h"

namespace tarsel {
namespace {

constexpr int kMaxFillAmount = 81;

}  // namespace

TARSEL_COMPONENT(DebugDifficultyItemView);

void DebugDifficultyItemView::Bind(Fields& fields) {
  fields.Bind("fillAmount", fillAmount);
  fields.Bind("weightText", weightText);
  fields.Bind("weightSlider", weightSlider);
}

void DebugDifficultyItemView::OnCreate() {
  weightSlider->onValueChanged.Subscribe(this, [this](float weight) {
    if (!config) return;
    config->CanClearRuleWeight = weight;
    ShowWeight();
  });
  OnNumberSubmitted<int>(*fillAmount, this, [this](int cells) {
    // The number is clamped before it is stored, then written back to the field: typing 100 stores
    // and shows 81, and -5 becomes 0.
    if (!config) return;
    config->CanClearRuleFillAmountRequirement = std::clamp(cells, 0, kMaxFillAmount);
    ShowFillAmount();
  });
}

void DebugDifficultyItemView::Setup(std::shared_ptr<SmartModeConfig> smartModeConfig) {
  config = std::move(smartModeConfig);
  // Set without notifying, so that loading a config does not run the handler that writes to it.
  weightSlider->SetValueWithoutNotify(config->CanClearRuleWeight);
  ShowWeight();
  ShowFillAmount();
}

void DebugDifficultyItemView::ShowWeight() {
  // The weight is a fraction, so 0.256 reads "25.60 %".
  weightText->SetText(fmt::format("{:.2f} %", config->CanClearRuleWeight * 100));
}

void DebugDifficultyItemView::ShowFillAmount() {
  fillAmount->SetText(std::to_string(config->CanClearRuleFillAmountRequirement));
}

}  // namespace tarsel
