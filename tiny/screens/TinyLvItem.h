#pragma once

#include "platform/ui/RecyclingList.h"

namespace tarsel {

class Button;
class Text;
class TinyCompleteIcon;
class TinyPanel;

enum class TinyItemState { Played = 0, Playing = 1, Locked = 2 };

struct TinyItemData {
  int LvId = 0;
  TinyItemState ItemState = TinyItemState::Played;
  Ref<TinyPanel> Parent;
};

/// One level in the Quest tab's list.
class TinyLvItem : public ListItem {
 public:
  /// A tap starts the level unless it is locked.
  void SetState(TinyItemState state);

 private:
  void Bind(Fields& fields) override;
  bool NeedsFrames() const override { return false; }
  void OnRenderer() override;

  Ref<SceneObject> _played;
  Ref<SceneObject> _locked;
  Ref<SceneObject> _playing;
  Ref<Text> _lvTxt;
  Ref<Button> _clickBtn;
  Ref<SceneObject> _lockGo;
  TinyItemData _itemData;
  Ref<TinyCompleteIcon> _tinyCompleteIcon;
};

}  // namespace tarsel
