/*
 * Binds a graphic's fields, alpha after the colour it belongs to.
 */
#include "platform/ui/Graphic.h"

namespace tarsel {

void Graphic::Bind(Fields& fields) {
  fields.Bind("color", color_);
  fields.Bind("alpha", color_.a);
  fields.Bind("raycast", raycastTarget_);
}

}  // namespace tarsel
