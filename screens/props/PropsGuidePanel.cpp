/*
 * Presents one prop by moving its real button into the dialog and swapping the button's click
 * listeners for Close. Show sets up the loan, and Close puts the listeners back, logs the guide
 * and raises OnClose before the panel is destroyed.
 */
#include "screens/props/PropsGuidePanel.h"

#include <boost/describe/enum_to_string.hpp>
#include <utility>

#include "ads_analytics/events/EventLogger.h"
#include "core/audio/SoundManager.h"
#include "platform/resources/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/props/PropButton.h"
#include "screens/widgets/HintAnimations.h"

namespace tarsel {

TARSEL_COMPONENT(PropsGuidePanel);

void PropsGuidePanel::Bind(Fields& fields) {
  BaseDialogAnimation::Bind(fields);
  fields.Bind("arrow", arrow);
  fields.Bind("onButton", onButton);
  fields.Bind("propIcon", propIcon);
  fields.Bind("propDesc", propDesc);
  fields.Bind("rotateSprite", rotateSprite);
  fields.Bind("undoSprite", undoSprite);
  fields.Bind("bonusBlockSprite", bonusBlockSprite);
}

void PropsGuidePanel::Show(PropButton& propButton) {
  Object()->SetActive(true);
  _propButton = &propButton;
  // While the guide is open, a tap on the prop's button closes it and spends nothing.
  Event<>& onClick = propButton.ActionButton().onClick;
  // The listeners are taken out before Close is subscribed; the other way round, Close would be
  // set aside with them.
  originalClickAction = std::exchange(onClick, {});
  onClick.Subscribe(this, [this] { Close(); });
  onButton->onClick.Subscribe(this, [this] { Close(); });
  propButton.Object()->SetParent(Object());
  propButton.ToggleOutline(false);

  const PropType prop = propButton.PropType();
  // A prop type other than these three leaves the icon and text unchanged.
  if (prop == PropType::Rotate) Describe(rotateSprite, PropRotateDesc);
  if (prop == PropType::Undo) Describe(undoSprite, PropUndoDesc);
  if (prop == PropType::BonusBlock) Describe(bonusBlockSprite, PropBonusBlockDesc);

  // Moved to the end only after the button has joined the panel, or the button would be drawn over
  // the arrow.
  arrow->SetAsLastSibling();
  BounceArrow(*arrow, propButton.Object()->Position());
  PlayAppearAnimation();
}

void PropsGuidePanel::Describe(const Sprite& icon, const std::string& description) {
  propIcon->SetSprite(icon);
  propIcon->SetNativeSize();
  propDesc->SetText(description);
}

std::string PropsGuidePanel::GuideMoment() const {
  // A value without a described name also gives an empty string, the default passed here.
  return _propButton ? boost::describe::enum_to_string(_propButton->PropType(), "") : "";
}

void PropsGuidePanel::Close() {
  SoundManager::Instance().PlayButtonClick();
  if (_propButton) {
    _propButton->ToggleOutline(true);
    // The assignment replaces the whole list, so the guide's own Close listener goes with it.
    _propButton->ActionButton().onClick = originalClickAction;
    EventLogger::LogUserGuide(GuideMoment());
  }
  // The button is still a child of this panel here, so listeners must take it back before Destroy.
  OnClose.Raise();
  Destroy(Object());
}

}  // namespace tarsel
