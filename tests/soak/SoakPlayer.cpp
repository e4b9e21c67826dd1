#include "soak/SoakPlayer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <stdexcept>

#include "platform/json/EnumName.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Control.h"
#include "puzzle/blocks/Block.h"
#include "puzzle/board/Board.h"
#include "puzzle/board/BoardManager.h"
#include "puzzle/drag/DraggableSlotManager.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/modes/HelpManager.h"
#include "puzzle/record/GameDataCheck.h"
#include "puzzle/slots/Slot.h"
#include "puzzle/slots/SlotManager.h"
#include "support/PuzzleMoves.h"
#include "support/QuestMoves.h"
#include "tiny/TinyBoardManager.h"
#include "tiny/blocks/TinyBlock.h"
#include "tiny/board/TinyBoard.h"
#include "tiny/board/TinyTile.h"

namespace tarsel {
namespace {

using Duration = Driver::Duration;

/// Longer than any animation or wait during which nothing can be touched.
constexpr Duration kPatience(30);
/// So many sound moves in a row without effect mean that the game is stuck.
constexpr int kMostIgnoredMoves = 60;
constexpr size_t kRememberedActions = 25;
constexpr double kMillisPerHour = 3'600'000;

void Require(bool condition, const std::string& complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

bool IsPlaying() {
  return GameplayManager::Existing() &&
         GameplayManager::Instance().GameplayState() == GameplayState::GameStart;
}

bool IsQuest() { return GameplayManager::Instance().Mode() == StrategyMode::TinyGame; }

void CheckPuzzleBoard() {
  const GameData& game = GameplayManager::Instance().GameData();
  if (const auto fault = FindGameDataFault(game)) Require(false, "the running game: " + *fault);
  const auto& tiles = BoardManager::Instance().CurrentBoard().Tiles();
  for (size_t i = 0; i < tiles.size(); ++i) {
    const bool isEmpty = game.Tiles.value().at(i);
    if (tiles[i]->IsEmpty() != isEmpty || (tiles[i]->BlockPieceChild() == nullptr) != isEmpty) {
      Require(false, fmt::format("cell {} disagrees with the record", i));
    }
  }
  for (const Slot* slot : SlotManager::Instance().Slots()) {
    Require(slot->IsEmpty() == (slot->BlockInSlot() == nullptr),
            "a slot disagrees with the record");
  }
}

void CheckQuestBoard() {
  const TinyBoard& board = *TinyBoardManager::Instance().CurrentBoard();
  const auto covered = std::ranges::count_if(
      board.Tiles().Cells(), [](const TinyTile* tile) { return tile && !tile->IsEmpty(); });
  Require(covered == std::ssize(board.Layout().blocks), "the picture disagrees with its blocks");
}

}  // namespace

SoakPlayer::SoakPlayer(Driver& driver, ScriptedServices& services, std::uint32_t seed)
    : driver_(driver), services_(services), random_(seed), isCalm_(Chance(0.5)) {}

void SoakPlayer::Play(Duration time) {
  for (const double end = Time::UnscaledNow() + time.count(); Time::UnscaledNow() < end;) {
    const double start = Time::UnscaledNow();
    CheckWayOn();
    Act();
    // Often the next action follows at once, into whatever the last one has set off.
    if (Chance(0.6)) {
      driver_.Frames(4);
      driver_.FastForward(Duration(random_.NextDouble() * 3));
      CheckBoard();
    }
    secondsByState_[std::string(EnumName(GameManager::Instance().GameState()))] +=
        Time::UnscaledNow() - start;
  }
}

void SoakPlayer::Act() {
  if (isCalm_ && Chance(0.8) && MakeGoodMove()) return;
  const int roll = random_.Next(100);
  if (roll < 80 && MakeGoodMove()) return;
  if (roll < 90) return TapControl();
  if (roll < 93) {
    const Vec2 point = RandomPoint();
    Note(fmt::format("tap {:.0f},{:.0f}", point.x, point.y));
    return driver_.TapAt(point);
  }
  if (roll < 98) return DragAtRandom();
  LeaveAndReturn();
}

bool SoakPlayer::MakeGoodMove() {
  if (!IsPlaying() || !(IsQuest() ? MakeQuestMove() : MakePuzzleMove())) return false;
  Require(ignoredMoves_ <= kMostIgnoredMoves, "the game takes no more moves");
  ++goodMoves_;
  return true;
}

bool SoakPlayer::MakePuzzleMove() {
  const bool isReckless =
      !isCalm_ && GameManager::Instance().GameState() != GameState::Help && Chance(0.3);
  auto move = ChooseMove(isReckless ? GreedyBot::Style::Reckless : GreedyBot::Style::Careful);
  // The last lesson takes nothing but a drop into the holder.
  if (GameManager::Instance().GameState() == GameState::Help &&
      HelpManager::Instance().HelpStep() == HelpManager::Step4HolderBegin) {
    move.reset();
  }
  const int slotId = move ? move->slotId : random_.Next(1, Slot_Save::kStandardSlotCount + 1);
  const Ref<Slot> slot = &SlotWithId(slotId);
  if (slot->IsEmpty() || !driver_.CanTap(slot->Object())) return false;

  Note(fmt::format("{} slot {}", move ? "play" : "park", slotId));
  const Ref<Block> block = slot->BlockInSlot();
  const auto isLifted = [] { return DraggableSlotManager::Instance().InDragSlot() != nullptr; };
  driver_.Press(slot->Object()->WorldRect().Center());
  if (!isLifted()) driver_.Wait(Duration(0.3));  // in rotate mode a short press is a tap
  if (isLifted() && move && !Chance(0.03)) {
    CarryBlockTo(driver_, slotId, move->row, move->column);
  } else if (isLifted()) {
    CarryBlockTo(driver_, slotId,
                 SlotWithId(Slot_Save::kHolderId).Object()->Position() + Vec2{0, 60});
  }
  if (Chance(0.01)) LeaveAndReturn();
  driver_.Release();
  if (Chance(0.01)) LeaveAndReturn();
  // One time in ten, the next action meets the drop while it is under way.
  if (Chance(0.1)) return true;
  driver_.Frames(4);
  const bool wasTaken = !block || !slot || slot->BlockInSlot() != block;
  ignoredMoves_ = wasTaken ? 0 : ignoredMoves_ + 1;
  return true;
}

bool SoakPlayer::MakeQuestMove() {
  if (!driver_.CanTap(driver_.Find("backBtn"))) return false;
  Note("place a Quest block");
  const auto& statistics = TinyBoardManager::Progress().Statistics();
  const int releases = statistics.BlockNums;
  if (!PlaceNextQuestBlock(driver_)) return false;
  ignoredMoves_ = statistics.BlockNums != releases ? 0 : ignoredMoves_ + 1;
  return true;
}

void SoakPlayer::TapControl() {
  const auto controls = ReachableControls();
  if (controls.empty()) return;
  const SceneObject* control = controls[random_.Next(std::ssize(controls))];
  const Vec2 point = control->WorldRect().Center();
  const bool isDouble = Chance(0.2);
  Note(fmt::format("{} {}", isDouble ? "double-tap" : "tap", control->Name()));
  driver_.TapAt(point);
  if (!isDouble) return;
  driver_.Frames(random_.Next(8));
  driver_.TapAt(point);
}

void SoakPlayer::DragAtRandom() {
  const Vec2 from = RandomPoint();
  const Vec2 to = RandomPoint();
  Note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
  driver_.Swipe(from, to);
}

void SoakPlayer::LeaveAndReturn() {
  const double hours = Chance(0.7) ? 0.01 : random_.NextFloat(-48, Chance(0.1) ? 24 * 40 : 96);
  Note(fmt::format("leave for {:.2f} h", hours));
  driver_.Background();
  driver_.host.utcMillis += hours * kMillisPerHour;
  if (Chance(0.05)) driver_.host.utcOffsetSeconds = random_.Next(-12, 15) * 3600;
  driver_.Foreground();
}

void SoakPlayer::AnswerAds() {
  for (ScriptedAd* ad : {&services_.interstitial, &services_.video}) {
    if (Chance(0.02)) ad->ready = !ad->ready;
    if (ad->shown.empty()) continue;
    Note("answer the ad at " + ad->shown.back());
    ad->shown.clear();
    Chance(0.15) ? ad->Fail() : ad->Finish(Chance(0.8));
  }
  services_.events.Clear();
  services_.umeng.Clear();
  driver_.host.sounds.clear();
}

void SoakPlayer::CheckBoard() {
  if (IsPlaying()) IsQuest() ? CheckQuestBoard() : CheckPuzzleBoard();
}

void SoakPlayer::CheckWayOn() {
  for (const double end = Time::UnscaledNow() + kPatience.count();; driver_.Wait(Duration(0.1))) {
    AnswerAds();
    // Most of the time the hand is in reach, which is far cheaper to find out.
    if (IsPlaying() && driver_.CanTap(SlotWithId(1).Object())) return;
    if (!ReachableControls().empty()) return;
    Require(Time::UnscaledNow() < end, "the screen offers no way on");
  }
}

std::vector<SceneObject*> SoakPlayer::ReachableControls() const {
  std::vector<SceneObject*> reachable;
  for (const Control* control : Scenes::FindComponents<Control>()) {
    if (control->AcceptsInput() && driver_.CanTap(control->Object())) {
      reachable.push_back(control->Object());
    }
  }
  return reachable;
}

Vec2 SoakPlayer::RandomPoint() {
  return {random_.NextFloat(0, Screen::Width()), random_.NextFloat(0, Screen::Height())};
}

void SoakPlayer::Note(const std::string& action) {
  if (actions_.size() == kRememberedActions) actions_.erase(actions_.begin());
  actions_.push_back(action);
}

std::string SoakPlayer::RecentActions() const {
  return fmt::format("{}", fmt::join(actions_, "; "));
}

std::string SoakPlayer::Summary() const {
  std::string summary = fmt::format("{} moves", goodMoves_);
  for (const auto& [state, seconds] : secondsByState_) {
    summary += fmt::format(", {} {:.0f} s", state, seconds);
  }
  return summary;
}

}  // namespace tarsel
