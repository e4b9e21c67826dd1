#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace tarsel {

class InputField;
class Slider;
class Text;
struct SmartModeConfig;

/// Edits how often, and on how full a board, a block that can clear a line is dealt.
class DebugDifficultyItemView : public Component {
 public:
  void Setup(std::shared_ptr<SmartModeConfig> smartModeConfig);

 private:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void ShowWeight();
  void ShowFillAmount();

  Ref<InputField> fillAmount;
  Ref<Text> weightText;
  Ref<Slider> weightSlider;
  std::shared_ptr<SmartModeConfig> config;
};

}  // namespace tarsel
