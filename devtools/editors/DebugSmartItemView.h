#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "puzzle/deal/SmartModeConfig.h"

namespace tarsel {

class InputField;
class Toggle;

/// Edits a range of scores and its difficulty.
class DebugSmartItemView : public Component {
 public:
  void Setup(std::shared_ptr<tarsel::SmartItem> smartItem);
  /// Null before `Setup`.
  const std::shared_ptr<tarsel::SmartItem>& SmartItem() const { return item; }
  /// There is an item, and its range starts at 0 or above and is not empty.
  bool HasAvailableSmartInfo() const;

 private:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void StoreOnSubmit(InputField& field, int tarsel::SmartItem::* score);
  void StoreWhenOn(Toggle& toggle, SmartDifficulty difficulty);

  Ref<InputField> startScore;
  Ref<InputField> endScore;
  Ref<Toggle> EasyMode;
  Ref<Toggle> DifficultMode;
  std::shared_ptr<tarsel::SmartItem> item;
};

}  // namespace tarsel
