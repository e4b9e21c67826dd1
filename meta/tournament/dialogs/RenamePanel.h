#pragma once

#include <string>

#include "screens/dialogs/BaseDialogAnimation.h"

namespace tarsel {

class Button;
class InputField;
class RankItems;

/// Edits the player's name from the leaderboard, masking unwanted words as they are typed.
class RenamePanel : public BaseDialogAnimation {
 public:
  /// The row that shows the new name at once.
  void SetRankPanel(RankItems* item);
  void Close();

 private:
  void Bind(Fields& fields) override;
  void Start() override;
  void FilterName(const std::string& typed);
  void Confirm();

  Ref<Button> _btnClose;
  Ref<InputField> _nameInput;
  Ref<Button> _btnOk;
  Ref<RankItems> _rankItems;
  std::string _tempNameStr;
};

}  // namespace tarsel
