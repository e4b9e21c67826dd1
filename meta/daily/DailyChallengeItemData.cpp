/*
 * Gives each new day record its own empty game and reads year, month and day from the one stored
 * date.
 */
#include "meta/daily/DailyChallengeItemData.h"

#include "puzzle/record/GameData.h"

namespace tarsel {

DailyChallengeItemData::DailyChallengeItemData() : GameData(std::make_shared<tarsel::GameData>()) {}

int DailyChallengeItemData::Year() const { return DailyDateTime.Year(); }
int DailyChallengeItemData::Month() const { return DailyDateTime.Month(); }
int DailyChallengeItemData::Day() const { return DailyDateTime.Day(); }

}  // namespace tarsel
