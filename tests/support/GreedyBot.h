#pragma once

#include <functional>
#include <optional>
#include <vector>
#include "support/PlainBoard.h"

namespace tarsel {

struct BlockPool;

/// A player who looks one move ahead and never uses a prop.
class GreedyBot {
 public:
  enum class Style {
    /// Clears what it can and keeps the filled cells together.
    Careful,
    /// Scatters its blocks and avoids clearing, so as to lose soon.
    Reckless,
  };

  struct Move {
    /// The block's place in the hand that was given.
    int handIndex = 0;
    int row = 0;
    int column = 0;
  };

  struct Result {
    int drops = 0;
    int score = 0;
  };

  /// None when no block fits.
  static std::optional<Move> Choose(const PlainBoard& board, const std::vector<BlockType>& hand,
                                    Style style = Style::Careful);
  /// Plays without any view until nothing fits or `goal` is reached. Sets are dealt as in a normal
  /// game, from the pool for the score so far.
  static Result Play(PlainBoard board, const std::function<const BlockPool&(int score)>& poolFor,
                     int goal);
  /// The median number of drops of that many games from an empty board, all dealt from one pool.
  static int MedianGameLength(const BlockPool& pool, int games);
};

}  // namespace tarsel
