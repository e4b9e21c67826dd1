#include "core/user/UserDataRepair.h"

#include <algorithm>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/data/DataManager.h"
#include "core/user/UserData.h"
#include "platform/base/Log.h"
#include "puzzle/record/BoardCells.h"
#include "puzzle/record/GameDataCheck.h"

namespace tarsel {
namespace {

constexpr int kAwardTypeCount = 8;
/// Beyond the reach of play, and with room left to count on.
constexpr int kLargestCount = 1'000'000'000;

// True when the game had to be replaced.
bool RepairGame(std::shared_ptr<GameData>& game, const std::string& name) {
  const auto fault = FindGameDataFault(*game);
  if (!fault) return false;
  Log::Error("The saved {} is replaced by a new one: {}", name, *fault);
  game = std::make_shared<GameData>();
  return true;
}

bool IsPossiblePiece(const std::shared_ptr<ChallengeBlockPiece>& piece) {
  return IsOnBoard(piece->CoordinateX, piece->CoordinateY);
}

void RepairDay(DailyChallengeItemData& day, int position) {
  const DataManager& tables = DataManager::Instance();
  const std::string name = "challenge of " + day.DailyDateTime.ToString("yyyy-MM-dd");
  ChallengeData& puzzle = day.ChallengeData;

  if (!tables.HasChallengeItemConfig(puzzle.Index, puzzle.RealIndex)) {
    Log::Error("The saved {} gets another puzzle: its own does not exist", name);
    puzzle.Index = position;
    puzzle.RealIndex = tables.GetChallengeItemRealIndex(position);
  }
  if (!std::ranges::all_of(puzzle.ChallengeBlockPieces, IsPossiblePiece)) {
    Log::Error("The saved {} starts over: a preset cell is off the board", name);
    day.GameData = std::make_shared<GameData>();
  } else if (!RepairGame(day.GameData, name)) {
    return;
  }
  // The old game has used up some of the presets' clears.
  puzzle.ChallengeBlockPieces =
      tables.FindChallengeItemConfigByIndex(puzzle.Index, puzzle.RealIndex).CopyPieces();
}

// The screens look awards up by their place in the list.
void PutAwardsInOrder(std::vector<AwardsData>& awards) {
  std::vector<AwardsData> ordered;
  for (int type = 0; type < kAwardTypeCount; ++type) {
    const auto saved = std::ranges::find(awards, type, &AwardsData::AwardType);
    ordered.push_back(saved == awards.end() ? AwardsData{.AwardType = type} : *saved);
  }
  awards = std::move(ordered);
}

// Reins in every integer of a record, so that no counter overflows with the next game.
template <class T>
void CapCounters(T& value) {
  using namespace boost::describe;
  if constexpr (std::is_same_v<T, int>) {
    value = std::clamp(value, -kLargestCount, kLargestCount);
  } else if constexpr (has_describe_members<T>::value) {
    boost::mp11::mp_for_each<describe_members<T, mod_public>>(
        [&](auto member) { CapCounters(value.*member.pointer); });
  } else if constexpr (requires { *value; }) {
    if (value) CapCounters(*value);
  } else if constexpr (requires { value.second; }) {
    CapCounters(value.second);
  } else if constexpr (std::ranges::range<T>) {
    for (auto&& element : value) CapCounters(element);
  }
}

}  // namespace

void RepairUserData(UserData& user) {
  RepairGame(user.GameData, "game");
  int position = 0;
  for (const auto& day : user.DailyChallengeItemsData) RepairDay(*day, position++);
  PutAwardsInOrder(user.AwardsDatas);
  CapCounters(user);
}

}  // namespace tarsel
