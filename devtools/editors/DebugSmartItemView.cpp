/*
 * Edits a shared `SmartItem` in place through two score fields and two difficulty toggles, whose
 * handlers do nothing until `Setup` supplies the item.
 */
#include "devtools/editors/DebugSmartItemView.h"

#include "devtools/NumberInput.h"
#include "platform/ui/Toggle.h"

namespace tarsel {

TARSEL_COMPONENT(DebugSmartItemView);

void DebugSmartItemView::Bind(Fields& fields) {
  fields.Bind("startScore", startScore);
  fields.Bind("endScore", endScore);
  fields.Bind("EasyMode", EasyMode);
  fields.Bind("DifficultMode", DifficultMode);
}

void DebugSmartItemView::OnCreate() {
  StoreOnSubmit(*startScore, &tarsel::SmartItem::StartScore);
  StoreOnSubmit(*endScore, &tarsel::SmartItem::EndScore);
  StoreWhenOn(*EasyMode, SmartDifficulty::Easy);
  StoreWhenOn(*DifficultMode, SmartDifficulty::Difficult);
}

// The member pointer selects the score to write. Values are stored unchecked;
// `HasAvailableSmartInfo` judges the range.
void DebugSmartItemView::StoreOnSubmit(InputField& field, int tarsel::SmartItem::* score) {
  OnNumberSubmitted<int>(field, this, [this, score](int value) {
    if (item) *item.*score = value;
  });
}

void DebugSmartItemView::StoreWhenOn(Toggle& toggle, SmartDifficulty difficulty) {
  toggle.onValueChanged.Subscribe(this, [this, difficulty](bool on) {
    // Only switching on writes, so a toggle going off cannot overwrite the other's choice.
    if (item && on) item->Difficulty = difficulty;
  });
}

void DebugSmartItemView::Setup(std::shared_ptr<tarsel::SmartItem> smartItem) {
  // Replaced before the toggle is set, since a change handler would otherwise write to the
  // previous item.
  item = std::move(smartItem);
  startScore->SetText(std::to_string(item->StartScore));
  endScore->SetText(std::to_string(item->EndScore));
  (item->Difficulty == SmartDifficulty::Easy ? EasyMode : DifficultMode)->SetIsOn(true);
}

// A range of 0 to 100 passes; 100 to 100 is empty and fails.
bool DebugSmartItemView::HasAvailableSmartInfo() const {
  return item && item->StartScore >= 0 && item->StartScore < item->EndScore;
}

}  // namespace tarsel
