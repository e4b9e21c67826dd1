/*
 * Draws one row of the level list: `OnRenderer` copies the item's data into the row, then sets the
 * number, state and thumbnail from it.
 */
#include "tiny/screens/TinyLvItem.h"

#include "core/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/widgets/ButtonClick.h"
#include "tiny/thumbnails/TinyCompleteIcon.h"

namespace tarsel {

TARSEL_COMPONENT(TinyLvItem);

void TinyLvItem::Bind(Fields& fields) {
  fields.Bind("_played", _played);
  fields.Bind("_locked", _locked);
  fields.Bind("_playing", _playing);
  fields.Bind("_lvTxt", _lvTxt);
  fields.Bind("_clickBtn", _clickBtn);
  fields.Bind("_lockGo", _lockGo);
  fields.Bind("_tinyCompleteIcon", _tinyCompleteIcon);
}

void TinyLvItem::OnRenderer() {
  _itemData = Data<TinyItemData>();
  _lvTxt->SetText(std::to_string(_itemData.LvId));
  SetState(_itemData.ItemState);
  _tinyCompleteIcon->ShowLevel(_itemData.LvId);
}

void TinyLvItem::SetState(TinyItemState state) {
  const bool isLocked = state == TinyItemState::Locked;
  _played->SetActive(state == TinyItemState::Played);
  _playing->SetActive(state == TinyItemState::Playing);
  _locked->SetActive(isLocked);
  _lockGo->SetActive(isLocked);
  // Rows are reused, so the old handler goes first; otherwise a row that now shows a locked level
  // could still start one.
  _clickBtn->onClick.Unsubscribe(this);
  if (isLocked) return;
  // Reads the level from the row at the time of the tap, not when the handler is set.
  OnTap(*_clickBtn, this, [this] { GameManager::Instance().PlayTinyGame(_itemData.LvId); });
}

}  // namespace tarsel
