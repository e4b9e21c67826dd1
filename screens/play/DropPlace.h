#pragma once

namespace tarsel {

// Where a dropped block went.
enum class DropPlace { Board = 0, Holder = 1 };

}  // namespace tarsel
