#pragma once

namespace tarsel {

struct ChallengeData;
struct DailyChallengeItemData;

/// The selected day of the daily challenge.
class IChallengeDataProvider {
 public:
  virtual ~IChallengeDataProvider() = default;
  virtual ChallengeData& GetChallengeData() = 0;
  virtual DailyChallengeItemData& ChallengeItemData() = 0;
};

}  // namespace tarsel
