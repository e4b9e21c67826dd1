/*
 * Sets up puzzle games and plays them on the real play screen through the driver's touches.
 * `ArrangeGame` builds a record, `StartNormalGame` opens it, and a drag then runs in fixed order:
 * lift the block, carry it, let go. `ChooseMove` feeds the recorded board and the filled slots to
 * `GreedyBot` and turns its answer back into a slot id for `Drag`. Apart from the record passed
 * in, state lives in the game's singletons, so most helpers need the play scene to be open.
 */
#include "support/PuzzleMoves.h"

#include <algorithm>
#include <stdexcept>
#include "meta/milestones/PropRewardTask.h"
#include "platform/json/Json.h"
#include "platform/scene/Screen.h"
#include "puzzle/blocks/Block.h"
#include "puzzle/board/Board.h"
#include "puzzle/board/BoardManager.h"
#include "puzzle/drag/DraggableSlot.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/slots/SlotManager.h"
#include "screens/props/HolderSlot.h"

namespace tarsel {
namespace {

constexpr Driver::Duration kDropTime(0.07);
/// Longer than any dialog that closes by itself.
constexpr Driver::Duration kDialogPatience(30);

std::shared_ptr<Slot_Save> RecordOf(int id, int type) {
  return type == 0 ? Slot_Save::Empty(id) : Slot_Save::Holding(id, static_cast<BlockType>(type));
}

std::vector<Slot*> FilledSlots() {
  std::vector<Slot*> slots(SlotManager::Instance().Slots().begin(),
                           SlotManager::Instance().Slots().end());
  // The holder comes last, so on equal worth the bot prefers a block from the other slots.
  slots.push_back(&SlotManager::Instance().HolderSlot());
  std::erase_if(slots, [](const Slot* slot) { return slot->IsEmpty(); });
  return slots;
}

GameplayState State() { return GameplayManager::Instance().GameplayState(); }

void LetGo(Driver& driver) {
  driver.Release();
  driver.Wait(kDropTime);
}

}  // namespace

GameData ArrangeGame(std::string_view picture, const std::vector<int>& hand, int inHolder) {
  GameData game;
  game.GameplayState = GameplayState::GameStart;
  game.Tiles = PlainBoard::FromPicture(picture).EmptyCells();
  // `false` in `Tiles` means filled, so this counts the filled cells.
  game.BlockNumsInBoard = static_cast<int>(std::ranges::count(*game.Tiles, false));
  game.Slots.emplace();
  for (int id = 1; id <= Slot_Save::kStandardSlotCount; ++id) {
    // A hand shorter than the slot count leaves the remaining slots empty, and types beyond the
    // count are ignored.
    game.Slots->push_back(RecordOf(id, id <= std::ssize(hand) ? hand[id - 1] : 0));
  }
  game.HolderSlot = RecordOf(Slot_Save::kHolderId, inHolder);
  return game;
}

void LaunchWithoutRewards(Driver& driver) {
  constexpr int kOutOfReach = 1'000'000;
  constexpr char kMilestones[] = "Configs/PropRewardTaskConfig";
  auto milestones = LoadConfig<PropRewardTaskConfig>(kMilestones);
  // Adding the same amount to each requirement keeps the milestones in their order. The override
  // is in place before the launch.
  for (PropRewardTask& task : milestones.taskConfig) task.requirement += kOutOfReach;
  Resources::Override(kMilestones, ToJson(milestones));
  driver.LaunchToHome();
  // The bests wait until after the launch, when the game's manager exists. Today's best carries
  // the current time as its day.
  UserData& user = GameManager::Instance().UserData();
  user.HighestScore = kOutOfReach;
  user.TodayBestInfo = {.TodayTime = DateTime::UtcNow(), .BestScore = kOutOfReach};
}

void StartNormalGame(Driver& driver, const std::optional<GameData>& game) {
  if (!GameManager::Existing()) driver.LaunchToHome();
  GameManager& application = GameManager::Instance();
  if (GameplayManager::Existing()) {
    application.GotoHome();
    // The old scene has to be gone first. Otherwise `WaitForHand` could find its manager and slots
    // and return before the new game is there.
    driver.WaitUntil([] { return !GameplayManager::Existing(); });
  }
  // The game gets its own copy, so play doesn't change the caller's record. Without `game` the
  // user's present record is left alone.
  if (game) application.UserData().GameData = std::make_shared<GameData>(*game);
  application.PlayGame();
  WaitForHand(driver);
}

void WaitForHand(Driver& driver) {
  driver.WaitUntil(
      [&driver] {
        // The manager is missing while scenes switch, and the state and slots may be read only
        // once it exists. A lost game ends the wait too, as its blocks may never become touchable.
        if (!GameplayManager::Existing()) return false;
        return State() == GameplayState::GameOver ||
               std::ranges::any_of(FilledSlots(), [&driver](const Slot* slot) {
                 return driver.CanTap(slot->Object());
               });
      },
      kDialogPatience);
}

Slot& SlotWithId(int slotId) {
  if (slotId == Slot_Save::kHolderId) return SlotManager::Instance().HolderSlot();
  // Ids count from 1 and the list from 0, so id 3 is index 2. `at` throws for an id outside the
  // list.
  if (slotId != Slot_Save::kBonusId) return *SlotManager::Instance().Slots().at(slotId - 1);
  for (Slot* slot : Scenes::FindComponents<Slot>()) {
    if (slot->IsBonusSlot) return *slot;
  }
  throw std::runtime_error("the bonus slot is not shown");
}

PlainBoard RecordedBoard() {
  // `value` throws when the record has no tiles yet.
  return PlainBoard(GameplayManager::Instance().GameData().Tiles.value());
}

void OccupyBoard(const PlainBoard& board) {
  Board& cells = BoardManager::Instance().CurrentBoard();
  for (Tile* tile : cells.Tiles()) {
    cells.UpdateTileEmptyState(!board.IsFilled(tile->XCoordinate(), tile->YCoordinate()), *tile);
  }
  GameData& game = GameplayManager::Instance().GameData();
  // Counted again after the loop, so that the number agrees with the record's tiles.
  game.BlockNumsInBoard = static_cast<int>(std::ranges::count(*game.Tiles, false));
}

void LiftBlock(Driver& driver, int slotId) {
  // The wait runs frames that may destroy the slot's object, so it is held by a `Ref`.
  const Ref<SceneObject> slot = SlotWithId(slotId).Object();
  driver.WaitUntil([&] { return driver.CanTap(slot); }, kDialogPatience);
  driver.Press(slot->WorldRect().Center());
  // A press alone doesn't prove a lift. The drag manager tells when it has happened, and one more
  // second is allowed for it.
  const auto isLifted = [] { return DraggableSlotManager::Instance().InDragSlot() != nullptr; };
  if (!isLifted()) driver.WaitUntil(isLifted, Driver::Duration(1));
}

void CarryBlockTo(Driver& driver, int slotId, Vec2 point) {
  // The block floats above the finger by `OffsetY`, so the finger aims that much lower: for a
  // point at height 500 and an offset of 100 it goes to 400.
  const Vec2 finger = point - Vec2{0, SlotWithId(slotId).GetComponent<DraggableSlot>()->OffsetY()};
  if (!Rect::Between({}, Screen::Size()).Contains(finger))
    throw std::runtime_error("that place is out of the finger's reach");
  driver.MoveTo(finger);
}

void CarryBlockTo(Driver& driver, int slotId, int row, int column) {
  const Block& block = *SlotWithId(slotId).BlockInSlot();
  const Vec2 firstCell =
      BoardManager::Instance().CurrentBoard().FindTile(1, 1)->Object()->Position();
  // Steps in cells from the centre of tile (1, 1) to the centre of the block; y grows upwards, so
  // rows count down. A block 2 wide and 3 high at row 4, column 5 gives x = 4 + 0.5 = 4.5 and y =
  // -3 - 1 = -4.
  const Vec2 cellsAway{column - 1 + (block.XTileCount() - 1) / 2.f,
                       1 - row - (block.YTileCount() - 1) / 2.f};
  CarryBlockTo(driver, slotId, firstCell + cellsAway * Board::TileRaycasterSize);
}

void Drag(Driver& driver, int slotId, int row, int column) {
  // The block must be lifted before it is carried, since the target is worked out from the block
  // still recorded in its slot.
  LiftBlock(driver, slotId);
  CarryBlockTo(driver, slotId, row, column);
  LetGo(driver);
}

void DragToHolder(Driver& driver, int slotId) {
  LiftBlock(driver, slotId);
  CarryBlockTo(driver, slotId,
               SlotManager::Instance().HolderSlot().Object()->Position() + Vec2{0, 60});
  LetGo(driver);
}

std::optional<BotMove> ChooseMove(GreedyBot::Style style) {
  const std::vector<Slot*> slots = FilledSlots();
  std::vector<BlockType> hand;
  for (const Slot* slot : slots) hand.push_back(slot->BlockInSlot()->BlockType());
  const auto move = GreedyBot::Choose(RecordedBoard(), hand, style);
  if (!move) return std::nullopt;
  // `hand` was filled in the order of `slots`, so the bot's index serves for both.
  return BotMove{slots[move->handIndex]->Id(), hand[move->handIndex], move->row, move->column};
}

bool PlayMove(Driver& driver, GreedyBot::Style style) {
  const std::optional<BotMove> move = ChooseMove(style);
  if (move) Drag(driver, move->slotId, move->row, move->column);
  // True means that a move was found and dragged. Whether the game accepted the drop isn't checked
  // here.
  return move.has_value();
}

void PlayUntilLost(Driver& driver) {
  while (State() == GameplayState::GameStart) {
    // When nothing fits but the game still runs, the first block in hand goes to the holder, which
    // may let play continue.
    if (!PlayMove(driver, GreedyBot::Style::Reckless))
      DragToHolder(driver, FilledSlots().front()->Id());
  }
  // The loop ends as soon as the state leaves `GameStart`, which can be before `GameOver`. Nothing
  // is touched from here on, so an offer in between has to expire within the limit.
  driver.WaitUntil([] { return State() == GameplayState::GameOver; }, kDialogPatience);
}

}  // namespace tarsel
