/*
 * Keeps the three standard slots and the holder in step with the game's records. Initialize fills
 * in missing records, sets each slot up from its record and deals a new set if the standard slots
 * are empty. SpawnNewBlockSet writes into records that the slots already carry, so Initialize has
 * to come first. The slots themselves belong to the game view and are looked up there on each
 * call.
 */
#include "puzzle/slots/SlotManager.h"

#include <algorithm>
#include "core/data/DataManager.h"
#include "core/utils/RandomUtils.h"
#include "puzzle/blocks/Block.h"
#include "puzzle/catalogue/BlockInformations.h"
#include "puzzle/deal/DistinctTypes.h"
#include "puzzle/drag/DraggableSlot.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/modes/HelpManager.h"
#include "screens/play/GameView.h"
#include "screens/play/GameplayEvent.h"
#include "screens/play/UiDisplayManager.h"
#include "screens/props/HolderSlot.h"

namespace tarsel {
namespace {

/// Beyond this many cells in the last three deals, their count starts afresh.
constexpr int kDealWindowCells = 40;

std::shared_ptr<Slot_Save> MakeRecord(int id, std::optional<BlockType> block) {
  return block ? Slot_Save::Holding(id, *block) : Slot_Save::Empty(id);
}

/// Gives the game the records of `hand` that it lacks.
void SupplyRecords(GameData& game, const HelpManager::Hand& hand) {
  // Records already in the game win over the hand, so a game in progress keeps its blocks.
  if (!game.Slots) {
    game.Slots.emplace();
    int id = 0;
    for (const auto& block : hand.slots) game.Slots->push_back(MakeRecord(++id, block));
  }
  if (!game.HolderSlot) game.HolderSlot = MakeRecord(Slot_Save::kHolderId, hand.holder);
}

bool IsScoredGameRunning() {
  const GameState state = GameManager::Instance().GameState();
  return (state == GameState::Gameplay || state == GameState::Challenge) &&
         GameplayManager::Instance().GameplayState() != GameplayState::GameOver;
}

}  // namespace

const std::vector<Ref<Slot>>& SlotManager::Slots() const {
  return UiDisplayManager::Instance().GameView().Slots();
}

HolderSlot& SlotManager::HolderSlot() const {
  return UiDisplayManager::Instance().GameView().HolderSlot();
}

void SlotManager::Initialize(IGameStrategy& gameStrategy) {
  GameData& game = gameStrategy.GetGameData();
  const bool isTutorial = gameStrategy.StrategyMode() == StrategyMode::Help;
  const HelpManager::Hand hand =
      isTutorial ? HelpManager::Instance().PreparedHand() : HelpManager::Hand();
  // The tutorial drops its old records first; otherwise SupplyRecords would keep them and ignore
  // the prepared hand.
  if (isTutorial) {
    game.Slots.reset();
    game.HolderSlot.reset();
  }
  SupplyRecords(game, hand);

  for (const auto& record : *game.Slots) {
    // Ids start at 1, so record 3 goes to index 2; an id outside the list makes at() throw.
    Slot& slot = *Slots().at(record->Id - 1);
    slot.Setup(record);
    slot.GetComponent<DraggableSlot>()->SetEnabled(!isTutorial || record->Id == hand.usableSlot);
  }
  HolderSlot().Setup(game.HolderSlot);
  // Only the standard slots count here: a block parked in the holder does not hold back a deal.
  if (AreSlotsEmpty()) SpawnNewBlockSet();
  UpdateCanFilterState();
}

void SlotManager::SpawnNewBlockSet() {
  GameData& game = GameplayManager::Instance().GameData();
  const Block* parked = HolderSlot().BlockInSlot();
  std::vector<BlockType> types = DataManager::Instance().FilterBlockInPool(
      game.Turn, game.RandomSpawnBlockTypes, !HolderSlot().IsEmpty(),
      parked ? parked->BlockType() : BlockType::Single_101, false);
  // The pool's order would otherwise decide which slot gets which block.
  RandomUtils::Shuffle(types);

  int cells = 0;
  for (size_t i = 0; i < types.size(); ++i) {
    Slot& slot = *Slots().at(i);
    slot.SlotSave()->IsEmpty = false;
    slot.SlotSave()->Block = types[i];
    slot.Setup(slot.SlotSave());
    cells += BlockInformations::GetBlockTypePiecesCount(types[i]);
  }
  game.RandomSpawnBlockTypes = DistinctTypes(types);
  // Checked before this deal is added: a total of 40 carries on, 41 clears the history, and the
  // new cells then open a fresh count.
  if (game.latestThreeTimesPiecesCount > kDealWindowCells) {
    game.latestPiecesCount.clear();
    game.latestThreeTimesPiecesCount = 0;
  }
  game.OnSpawnBlock(cells);
  // The pick above used the turn number from before this deal.
  ++game.Turn;
}

bool SlotManager::AreSlotsEmpty() const {
  return std::ranges::all_of(Slots(), [](const Ref<Slot>& slot) { return slot->IsEmpty(); });
}

void SlotManager::UpdateCanFilterState() {
  for (const Ref<Slot>& slot : Slots()) slot->UpdateCanFilterState();
  HolderSlot().UpdateCanFilterState();
}

void SlotManager::ClearSlot(Slot& slot) {
  // The holder is recognised by address, so emptying a standard slot sends no event.
  if (&slot == &HolderSlot() && IsScoredGameRunning()) {
    GameplayEvent(YuvEventNameConstant::PLACE_HOLDER_BLOCK).Send();
  }
  slot.Clear(true);
}

void SlotManager::ClearStandardSlotsOnly() {
  DraggableSlotManager::Instance().Clear();
  for (const Ref<Slot>& slot : Slots()) ClearSlot(*slot);
}

void SlotManager::ClearSlots() {
  ClearStandardSlotsOnly();
  ClearSlot(HolderSlot());
}

void SlotManager::CompleteHolderHelp() {
  ClearSlots();
  Initialize(GameplayManager::Instance().GameStrategy());
}

void SlotManager::FillSlotHolder(Slot& source) {
  // The holder must take the block before the source is cleared, and the source must contain one,
  // as the pointer is dereferenced unchecked.
  HolderSlot().FillSlotHolder(*source.BlockInSlot());
  source.Clear(false);
}

}  // namespace tarsel
