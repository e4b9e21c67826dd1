#pragma once

#include <string>

#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/render/Sprite.h"
#include "screens/dialogs/BaseDialogAnimation.h"

namespace tarsel {

class Button;
class Image;
class PropButton;
class Text;

// Introduces a prop the first time it is granted, with its button lifted above the dimmed screen.
class PropsGuidePanel : public BaseDialogAnimation {
 public:
  static constexpr const char* PropRotateDesc = "ROTATE your Blocks for the\nperfect fit!";
  static constexpr const char* PropUndoDesc = "Made a mistake? UNDO it!";
  static constexpr const char* PropBonusBlockDesc = "Need a single Block?\nUse a BONUS BLOCK!";

  // Borrows the button; a listener of OnClose must give it back to its parent.
  void Show(PropButton& propButton);
  void Close();
  // The name of the introduced prop; empty without a button.
  std::string GuideMoment() const;

  void OnAppearAnimationEnd() override {}
  void Bind(Fields& fields) override;

  Event<> OnClose;

 private:
  void Describe(const Sprite& icon, const std::string& description);

  Event<> originalClickAction;  // the button's own listeners, set aside
  Ref<SceneObject> arrow;
  Ref<Button> onButton;
  Ref<Image> propIcon;
  Ref<Text> propDesc;
  Sprite rotateSprite;
  Sprite undoSprite;
  Sprite bonusBlockSprite;
  Ref<PropButton> _propButton;
};

}  // namespace tarsel
