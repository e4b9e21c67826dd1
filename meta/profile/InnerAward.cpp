/*
 * Hands each saved counter by reference to the medal at the same index; `_medals` needs at least
 * as many entries, or `at` throws.
 */
#include "meta/profile/InnerAward.h"

#include "core/GameManager.h"
#include "meta/profile/AwardItems.h"

namespace tarsel {

TARSEL_COMPONENT(InnerAward);

void InnerAward::Bind(Fields& fields) { fields.Bind("_medals", _medals); }

void InnerAward::RefreshData() {
  std::vector<AwardsData>& counters = GameManager::Instance().UserData().AwardsDatas;
  for (size_t i = 0; i < counters.size(); ++i) _medals.at(i)->SetItem(counters[i]);
}

}  // namespace tarsel
