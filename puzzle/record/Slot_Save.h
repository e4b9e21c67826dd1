#pragma once

#include <boost/describe/class.hpp>
#include <memory>
#include "puzzle/catalogue/BlockType.h"

namespace tarsel {

/// What a slot holds. Shared between the game record and the slot that shows it.
struct Slot_Save {
  /// The standard slots have the ids 1 to this.
  static constexpr int kStandardSlotCount = 3;
  static constexpr int kHolderId = 0;
  static constexpr int kBonusId = -1;

  static std::shared_ptr<Slot_Save> Empty(int id) {
    return std::make_shared<Slot_Save>(Slot_Save{.Id = id, .IsEmpty = true});
  }
  static std::shared_ptr<Slot_Save> Holding(int id, BlockType block) {
    return std::make_shared<Slot_Save>(Slot_Save{.Id = id, .Block = block});
  }

  int Id = 0;
  bool IsEmpty = false;
  /// Means nothing while the slot is empty.
  BlockType Block{};
};
BOOST_DESCRIBE_STRUCT(Slot_Save, (), (Id, IsEmpty, Block))

}  // namespace tarsel
