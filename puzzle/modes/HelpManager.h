#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>
#include "core/Singleton.h"
#include "puzzle/record/Slot_Save.h"

namespace tarsel {

/// The tutorial's current step, and the board and blocks prepared for it.
class HelpManager : public Singleton<HelpManager> {
 public:
  static constexpr int Step1HorizontalLineBegin = 11;
  static constexpr int Step1HorizontalLineEnd = 12;
  static constexpr int Step2VerticalLineBegin = 21;
  static constexpr int Step2VerticalLineEnd = 22;
  static constexpr int Step4HolderBegin = 41;
  static constexpr int Step4HolderEnd = 42;

  struct Hand {
    std::array<std::optional<BlockType>, Slot_Save::kStandardSlotCount> slots;
    std::optional<BlockType> holder;
    /// The id of the one standard slot that takes touches.
    std::optional<int> usableSlot;
  };

  int HelpStep() const { return helpStep; }
  void SetHelpStep(int step) { helpStep = step; }
  /// A step's name in events.
  static std::string HelpTip(int step);

  /// The board of the current step, in the form of `GameData::Tiles`.
  std::vector<bool> GetTileDataForHelpMode() const;
  Hand PreparedHand() const;
  /// Whether a block counts as fitting, whatever the board says.
  bool PreparedFit(bool inHolder) const;

 private:
  int helpStep = Step1HorizontalLineBegin;
};

}  // namespace tarsel
