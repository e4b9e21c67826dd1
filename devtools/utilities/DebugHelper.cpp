/*
 * Binds the flight's position and prefab to their scene field names.
 */
#include "devtools/utilities/DebugHelper.h"

namespace tarsel {

TARSEL_COMPONENT(DebugHelper);

void DebugHelper::Bind(Fields& fields) {
  fields.Bind("position", position);
  fields.Bind("flightPrefab", flightPrefab);
}

}  // namespace tarsel
