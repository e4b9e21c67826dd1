#pragma once

#include "support/Driver.h"
#include "tiny/levels/TinyGameMapData.h"

namespace tarsel {

class TinyBlock;

/// Picks a Quest block up by its first piece and holds that piece over a screen position.
void CarryQuestBlock(Driver& driver, const TinyBlock& block, Vec2 to);
/// Drops it with its first piece on that cell of the board.
void DropQuestBlock(Driver& driver, const TinyBlock& block, TinyCell cell);
/// Drags one block that may move to its own place; false when all lie in theirs.
bool PlaceNextQuestBlock(Driver& driver);

}  // namespace tarsel
