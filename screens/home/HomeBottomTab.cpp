/*
 * Shows one of two objects for a tab, so the selected and unselected looks never appear together.
 */
#include "screens/home/HomeBottomTab.h"

namespace tarsel {

TARSEL_COMPONENT(HomeBottomTab);

void HomeBottomTab::Bind(Fields& fields) {
  fields.Bind("goSelect", goSelect);
  fields.Bind("goUnSelect", goUnSelect);
}

void HomeBottomTab::SetSelect(bool select) {
  goSelect->SetActive(select);
  goUnSelect->SetActive(!select);
}

}  // namespace tarsel
