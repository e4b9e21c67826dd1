#pragma once

#include <string>

namespace tarsel {

struct DailyChallengeItemData;

/// Counts a new normal game, for the installation and for today.
void CountNormalStart();
/// Counts and reports a start of that day's challenge, with the score that its game has now.
void CountChallengeStart(DailyChallengeItemData& day, const std::string& from, bool isContinue);

}  // namespace tarsel
