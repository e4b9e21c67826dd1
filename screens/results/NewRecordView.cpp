/*
 * Holds only the component macro for a class without behaviour.
 */
#include "screens/results/NewRecordView.h"

namespace tarsel {

TARSEL_COMPONENT(NewRecordView);

}  // namespace tarsel
