/*
 * Plays the puzzle on a `PlainBoard` with no view, to give moves and typical game lengths.
 * `Choose` tries each block of the hand at each place and weighs the result with `Worth`. `Play`
 * repeats deal, choice and placement until the goal is reached or nothing in the hand fits. `Deal`
 * itself uses `Choose` to look for a block that can be played.
 */
#include "support/GreedyBot.h"

#include <algorithm>
#include <limits>
#include "core/utils/RandomUtils.h"
#include "puzzle/catalogue/BlockInformations.h"
#include "puzzle/deal/BlockDealer.h"
#include "puzzle/deal/DistinctTypes.h"

namespace tarsel {
namespace {

constexpr int kWorthOfLine = 12;
constexpr int kWorthOfCell = 1;
constexpr int kWorthOfContact = 2;

/// How many sides of the block's cells would touch a filled cell or the frame.
int Contacts(const PlainBoard& board, const BlockGrid& grid, int row, int column) {
  // The block isn't on the board yet, so sides between its own cells don't count. On an empty
  // board a single cell in a corner has 2 contacts.
  const auto isWall = [&board](int r, int c) { return !IsOnBoard(r, c) || board.IsFilled(r, c); };
  int contacts = 0;
  for (const BlockGrid::Cell cell : grid.Cells()) {
    const int r = row + cell.row;
    const int c = column + cell.column;
    contacts += isWall(r - 1, c) + isWall(r + 1, c) + isWall(r, c - 1) + isWall(r, c + 1);
  }
  return contacts;
}

// Takes the board by value, so that the trial placement leaves the caller's untouched. Contacts
// are counted before `Place`, which fills and clears cells. A single cell in the corner of an
// empty board is worth 2 * 2 + 1 = 5, and each completed line would add 12.
int Worth(PlainBoard board, BlockType type, int row, int column) {
  const BlockGrid& grid = BlockInformations::GetChildPositionData(type);
  const int contacts = Contacts(board, grid, row, column);
  return kWorthOfContact * contacts + kWorthOfCell * static_cast<int>(grid.Cells().size()) +
         kWorthOfLine * board.Place(type, row, column);
}

std::vector<BlockType> Deal(const PlainBoard& board, const BlockPool& pool,
                            const std::vector<BlockType>& lastSet) {
  std::vector<BlockType> candidates = BlockDealer::ExpandPool(pool, false);
  RandomUtils::Shuffle(candidates);
  // The first type in shuffled order that fits somewhere is handed to `CompleteSet`. When none
  // fits, the set is made without such a block and the game is about to end.
  for (const BlockType type : DistinctTypes(candidates)) {
    if (GreedyBot::Choose(board, {type}))
      return BlockDealer::CompleteSet(pool, type, lastSet, std::nullopt);
  }
  return BlockDealer::CompleteSet(pool, std::nullopt, lastSet, std::nullopt);
}

}  // namespace

std::optional<GreedyBot::Move> GreedyBot::Choose(const PlainBoard& board,
                                                 const std::vector<BlockType>& hand, Style style) {
  std::optional<Move> best;
  // The lowest start lets any fitting move in, even the negative worths of the reckless style.
  int bestWorth = std::numeric_limits<int>::min();
  for (int index = 0; index < std::ssize(hand); ++index) {
    for (int row = 1; row <= kBoardSide; ++row) {
      for (int column = 1; column <= kBoardSide; ++column) {
        if (!board.Fits(hand[index], row, column)) continue;
        // Negation turns the order round: worths of 5 and 19 become -5 and -19, so the poorer move
        // wins.
        const int worth =
            Worth(board, hand[index], row, column) * (style == Style::Careful ? 1 : -1);
        // On a tie the earlier move stays: lower hand index, then row, then column.
        if (worth <= bestWorth) continue;
        bestWorth = worth;
        best = {index, row, column};
      }
    }
  }
  return best;
}

GreedyBot::Result GreedyBot::Play(PlainBoard board,
                                  const std::function<const BlockPool&(int score)>& poolFor,
                                  int goal) {
  Result result;
  std::vector<BlockType> hand;
  std::vector<BlockType> lastSet;
  while (result.score < goal) {
    // `lastSet` keeps the full set while `hand` shrinks, because the next deal needs to know it.
    if (hand.empty()) hand = lastSet = Deal(board, poolFor(result.score), lastSet);
    const std::optional<Move> move = Choose(board, hand);
    if (!move) break;
    const BlockType type = hand[move->handIndex];
    hand.erase(hand.begin() + move->handIndex);
    result.score += PlainBoard::Points(type, board.Place(type, move->row, move->column));
    ++result.drops;
  }
  return result;
}

int GreedyBot::MedianGameLength(const BlockPool& pool, int games) {
  const auto poolFor = [&pool](int) -> const BlockPool& { return pool; };
  std::vector<int> lengths(games);
  // With the goal out of reach, a game ends only when nothing fits.
  for (int& length : lengths) length = Play({}, poolFor, std::numeric_limits<int>::max()).drops;
  std::ranges::sort(lengths);
  // Of 5 sorted lengths this is the third; of 4 it is the upper of the middle two. `games` must be
  // at least 1.
  return lengths[games / 2];
}

}  // namespace tarsel
