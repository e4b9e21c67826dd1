/*
 * Fills one month's entry on the trophy wall from the user's records. An unfinished month shows
 * its greyed picture and a count of won days, while a finished one shows the won picture without
 * the count. A finished month whose trophy is still new also gets a short burst of stars.
 */
#include "meta/daily/trophies/TrophyDisplayItem.h"

#include <fmt/core.h>

#include "core/GameManager.h"
#include "meta/daily/trophies/TrophyUtils.h"
#include "platform/animation/Particles.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tarsel {

TARSEL_COMPONENT(TrophyDisplayItem);

void TrophyDisplayItem::Bind(Fields& fields) {
  fields.Bind("medalSprite", medalSprite);
  fields.Bind("progressContainer", progressContainer);
  fields.Bind("progressText", progressText);
  fields.Bind("monthText", monthText);
  fields.Bind("_starEffect", _starEffect);
  fields.Bind("_starEffectPos", _starEffectPos);
  // DelayPlayParticle indexes this list with month - 1, from 0 for January to 11 for December, and
  // relies on this check.
  if (_starEffectPos.size() != 12) fields.Fail("_starEffectPos needs a position for every month");
}

void TrophyDisplayItem::Setup(DateTime challengeMonth) {
  UserData& user = GameManager::Instance().UserData();
  const int year = challengeMonth.Year();
  const int month = challengeMonth.Month();
  const bool isComplete = user.IsMonthChallengeCompleted(challengeMonth);
  if (!isComplete) {
    const auto reached = user.FindReachedGoalChallengeItemsDataByYearAndMonth(year, month);
    // Twelve won days in April read "12/30".
    progressText->SetText(fmt::format("{}/{}", reached.size(), DateTime::DaysInMonth(year, month)));
    // An item that is set up again may still be sparkling for its previous month.
    _starEffect->Stop();
  } else if (user.GetNewTrophy(challengeMonth)) {
    StartRoutine(DelayPlayParticle(challengeMonth));
  }
  progressContainer->SetActive(!isComplete);
  medalSprite->SetSprite(TrophyUtils::GetTrophySprite(month, isComplete));
  medalSprite->SetNativeSize();
  monthText->SetText(challengeMonth.ToString("MMMM"));
}

// The date is taken by value so that the coroutine keeps its own copy across the wait.
Routine TrophyDisplayItem::DelayPlayParticle(DateTime challengeMonth) {
  co_await Seconds(0.1);
  _starEffect->Object()->SetAnchoredPosition(_starEffectPos[challengeMonth.Month() - 1]);
  _starEffect->Play();
}

}  // namespace tarsel
