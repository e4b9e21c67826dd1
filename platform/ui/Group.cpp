/*
 * Binds a group's settings; Control::AcceptsInput consults Interactable on the way up the scene.
 */
#include "platform/ui/Group.h"

namespace tarsel {

TARSEL_COMPONENT(Group);

void Group::Bind(Fields& fields) {
  fields.Bind("alpha", alpha_);
  fields.Bind("blocksRaycasts", blocksRaycasts_);
  fields.Bind("interactable", interactable_);
  fields.Bind("clip", clips_);
}

}  // namespace tarsel
