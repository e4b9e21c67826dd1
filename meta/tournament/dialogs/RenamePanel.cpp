/*
 * Edits the name in the player's row of the user record. Each change of the input goes through the
 * filter and back into the field, and confirming stores what the field then holds.
 */
#include "meta/tournament/dialogs/RenamePanel.h"

#include "core/GameManager.h"
#include "core/text/LanguageStrUtil.h"
#include "meta/tournament/leaderboard/RankItems.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "screens/widgets/ButtonClick.h"

namespace tarsel {

TARSEL_COMPONENT(RenamePanel);

void RenamePanel::Bind(Fields& fields) {
  BaseDialogAnimation::Bind(fields);
  fields.Bind("_btnClose", _btnClose);
  fields.Bind("_nameInput", _nameInput);
  fields.Bind("_btnOk", _btnOk);
}

void RenamePanel::Start() {
  // Filled in before subscribing, so the stored name does not pass through the filter on opening.
  _nameInput->SetText(GameManager::Instance().UserData().SelfRankData->Name);
  _nameInput->onValueChanged.Subscribe(this, [this](const auto& typed) { FilterName(typed); });
  _nameInput->Focus();
  OnTap(*_btnClose, this, [this] { Close(); });
  OnTap(*_btnOk, this, [this] { Confirm(); });
}

void RenamePanel::SetRankPanel(RankItems* item) { _rankItems = item; }

void RenamePanel::FilterName(const std::string& typed) {
  if (typed.empty()) return;
  LanguageStrUtil::Filter(typed, _tempNameStr, 1, "*", U'*');
  // Setting the same text again would move the caret to its end.
  if (_tempNameStr != typed) _nameInput->SetText(_tempNameStr);
}

void RenamePanel::Confirm() {
  const std::string& name = _nameInput->Content();
  // The leaderboard lists share this row, so they have the new name without a rebuild; only the
  // visible item needs to be told.
  GameManager::Instance().UserData().SelfRankData->Name = name;
  if (_rankItems) _rankItems->RefreshName(name);
  Close();
}

void RenamePanel::Close() { Destroy(Object()); }

}  // namespace tarsel
