#pragma once

#include <vector>
#include "core/Singleton.h"

namespace tarsel {

class HolderSlot;
class IGameStrategy;
class Slot;

/// Works on the slots of the play screen as a set.
class SlotManager : public Singleton<SlotManager> {
 public:
  /// The three standard slots; a slot's index is its id - 1.
  const std::vector<Ref<Slot>>& Slots() const;
  tarsel::HolderSlot& HolderSlot() const;

  /// Sets the slots up from the running game, and deals when they are empty.
  void Initialize(IGameStrategy& gameStrategy);
  void SpawnNewBlockSet();
  /// The standard slots only.
  bool AreSlotsEmpty() const;
  /// Refreshes where each block in hand or in the holder fits.
  void UpdateCanFilterState();

  void ClearSlot(Slot& slot);
  void ClearStandardSlotsOnly();
  void ClearSlots();
  /// Sets the slots up for the end of the tutorial's holder lesson.
  void CompleteHolderHelp();
  /// Moves the block of `source` into the holder.
  void FillSlotHolder(Slot& source);
};

}  // namespace tarsel
