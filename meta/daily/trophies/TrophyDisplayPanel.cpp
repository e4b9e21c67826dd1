/*
 * Adds a fitted top bar and a return button to the trophy wall.
 */
#include "meta/daily/trophies/TrophyDisplayPanel.h"

#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "screens/dialogs/CommonTransitionView.h"
#include "screens/widgets/ButtonClick.h"

namespace tarsel {

TARSEL_COMPONENT(TrophyDisplayPanel);

void TrophyDisplayPanel::Bind(Fields& fields) {
  TrophyWall::Bind(fields);
  fields.Bind("returnBtn", returnBtn);
  fields.Bind("topBar", topBar);
  fields.Bind("above", above);
}

void TrophyDisplayPanel::Start() {
  // The bar's height is what lies between the y of `above` and the screen's top: 2000 - 1800 gives
  // 200.
  topBar->SetSizeDelta({0, Screen::Height() - above->WorldRect().y});
  // The panel is destroyed from the transition's callback, not by the tap itself.
  OnTap(*returnBtn, this,
        [this] { CommonTransitionView::Cover(*this, [this] { Destroy(Object()); }); });
  TrophyWall::Start();
}

}  // namespace tarsel
