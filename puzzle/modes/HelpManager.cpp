/*
 * Derives the tutorial's board, hand and fit answers from the current step alone, so after
 * SetHelpStep they must be asked for again. Rows and columns count from 1.
 */
#include "puzzle/modes/HelpManager.h"

#include "puzzle/record/BoardCells.h"

namespace tarsel {
namespace {

bool IsFilledAtStep(int step, int row, int column) {
  switch (step) {
    case HelpManager::Step1HorizontalLineBegin:
      // Leaves one gap in row 6, at column 5, for a single block to complete.
      return row == 6 && column != 5;
    case HelpManager::Step2VerticalLineBegin:
      // Three rows and a column, all waiting for one long L.
      if (row == 5 || row == 6) return column != 6;
      // With the lines around it, this leaves five gaps: column 6 in rows 5 and 6, and columns 4
      // to 6 in row 7. Filling them completes rows 5 to 7 and column 6.
      if (row == 7) return column < 4 || column > 6;
      return column == 6;
    case HelpManager::Step4HolderBegin:
      return false;
    default:
      return true;
  }
}

}  // namespace

std::string HelpManager::HelpTip(int step) {
  switch (step) {
    case Step1HorizontalLineBegin:
      return "Step1HorizontalLineBegin";
    case Step1HorizontalLineEnd:
      return "Step1HorizontalLineEnd";
    case Step2VerticalLineBegin:
      return "Step2VerticalLineBegin";
    case Step2VerticalLineEnd:
      return "Step2VerticalLineEnd";
    case Step4HolderBegin:
      return "Step4HolderBegin";
    case Step4HolderEnd:
      return "Step4HolderEnd";
    default:
      return "unknown";
  }
}

std::vector<bool> HelpManager::GetTileDataForHelpMode() const {
  std::vector<bool> tiles(kBoardCellCount);
  for (int row = 1; row <= kBoardSide; ++row) {
    for (int column = 1; column <= kBoardSide; ++column) {
      // True means an empty cell, hence the negation: at the first step row 6 is true only at
      // column 5.
      tiles[CellIndex(row, column)] = !IsFilledAtStep(helpStep, row, column);
    }
  }
  return tiles;
}

HelpManager::Hand HelpManager::PreparedHand() const {
  using enum BlockType;
  switch (helpStep) {
    case Step2VerticalLineBegin:
      return {.slots = {LongL3x3_TwoHundredAndSeventyDegree_506, Single_101, Single_101},
              .usableSlot = 1};
    case Step4HolderBegin:
      return {.slots = {std::nullopt, std::nullopt, MediumL2x3_ZeroDegree_404}, .usableSlot = 3};
    case Step4HolderEnd:
      return {.slots = {ShortL2x2_NintyDegree_303, Single_101, DoubleLine1x2_ZeroDegree_201},
              .holder = MediumL2x3_ZeroDegree_404};
    default:
      return {.slots = {Single_101, Single_101, Single_101}, .usableSlot = 1};
  }
}

bool HelpManager::PreparedFit(bool inHolder) const {
  // No block counts as fitting, even on this step's empty board, which leaves parking as the way
  // on.
  if (helpStep == Step4HolderBegin) return false;
  // In the last step the slots' blocks fit and the parked one does not; in the others everything
  // fits.
  return helpStep != Step4HolderEnd || !inHolder;
}

}  // namespace tarsel
