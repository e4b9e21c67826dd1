/*
 * Lays out the whole trophy calendar once, when the component starts. `Start` works out the first
 * and last month and walks the years backwards. `DisplayAYear` then appends to `itemRoot` a
 * heading and the rows of month items for each year, so the order of the calls is the order on the
 * wall.
 */
#include "meta/daily/trophies/TrophyWall.h"

#include "core/GameManager.h"
#include "core/time/TimeUtils.h"
#include "meta/daily/trophies/TrophyDisplayItem.h"
#include "meta/daily/trophies/TrophyUtils.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tarsel {
namespace {

constexpr int kMonthsPerRow = 3;

}  // namespace

void TrophyWall::Bind(Fields& fields) {
  fields.Bind("itemRoot", itemRoot);
  fields.Bind("yearItem", yearItem);
  fields.Bind("seasonItem", seasonItem);
  fields.Bind("trophyDisplayItem", trophyDisplayItem);
}

void TrophyWall::Start() {
  const DateTime first = TimeUtils::DailyChallengeBeginTime();
  // The first month is itself part of the total, hence the minus one: 14 months from a November
  // end in the December of the next year.
  const DateTime last = first.AddMonths(GameManager::Instance().TotalMonthNum() - 1);
  for (int year = last.Year(); year >= first.Year(); --year) {
    const int beginMonth = year == first.Year() ? first.Month() : 1;
    const int endMonth = year == last.Year() ? last.Month() : 12;
    DisplayAYear(year, beginMonth, endMonth - beginMonth + 1);
  }
}

void TrophyWall::DisplayAYear(int year, int beginMonth, int monthCount) {
  SceneObject* heading = Instantiate(yearItem, itemRoot);
  heading->Find("Img")->GetComponent<Image>()->SetSprite(TrophyUtils::GetTrophyYear(year));
  heading->GetComponentInChildren<Text>()->SetText(std::to_string(year));

  SceneObject* row = nullptr;
  for (int place = 0; place < monthCount; ++place) {
    if (place % kMonthsPerRow == 0) row = Instantiate(seasonItem, itemRoot);
    // Counts down from the last month: `beginMonth` 11 with two months gives 12, then 11.
    const DateTime month(year, beginMonth + monthCount - 1 - place, 1);
    Instantiate(trophyDisplayItem, row)->GetComponent<TrophyDisplayItem>()->Setup(month);
  }
}

}  // namespace tarsel
