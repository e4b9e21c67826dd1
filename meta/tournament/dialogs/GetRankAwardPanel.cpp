/*
 * Wires the confirm button: a tap redraws the tournament entry if `Init` was given a main panel,
 * and then destroys the dialog in either case.
 */
#include "meta/tournament/dialogs/GetRankAwardPanel.h"

#include "platform/ui/Button.h"
#include "screens/home/MainPanel.h"
#include "screens/widgets/ButtonClick.h"

namespace tarsel {

TARSEL_COMPONENT(GetRankAwardPanel);

void GetRankAwardPanel::Bind(Fields& fields) { fields.Bind("_confirm", _confirm); }

void GetRankAwardPanel::Init(MainPanel* mainPanel) { _mainPanel = mainPanel; }

void GetRankAwardPanel::Start() {
  OnTap(*_confirm, this, [this] {
    if (_mainPanel) _mainPanel->RefreshRankBtn();
    Destroy(Object());
  });
}

}  // namespace tarsel
