#pragma once

#include <memory>
#include <vector>

#include "meta/daily/ChallengeBlockPiece.h"

namespace tarsel {

/// One puzzle of the tables. Never saved, and never changed by play.
struct DailyChallengeItemConfig {
  std::vector<ChallengeBlockPiece> ChallengeBlockPieces;

  /// Fresh cells for a day to count down.
  std::vector<std::shared_ptr<ChallengeBlockPiece>> CopyPieces() const {
    std::vector<std::shared_ptr<ChallengeBlockPiece>> copies;
    copies.reserve(ChallengeBlockPieces.size());
    for (const ChallengeBlockPiece& piece : ChallengeBlockPieces) {
      copies.push_back(std::make_shared<ChallengeBlockPiece>(piece));
    }
    return copies;
  }
};

}  // namespace tarsel
