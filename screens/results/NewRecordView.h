#pragma once

#include "platform/scene/Component.h"

namespace tarsel {

// Marks the root of the still "New Record" banner, which has no behaviour of its own.
class NewRecordView : public Component {};

}  // namespace tarsel
