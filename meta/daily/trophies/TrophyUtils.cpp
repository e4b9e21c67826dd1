/*
 * Builds resource names for trophy pictures from a month or year and loads the sprites.
 */
#include "meta/daily/trophies/TrophyUtils.h"

#include <fmt/core.h>

namespace tarsel {
namespace {

constexpr int kDecember = 12;

// Months outside 1 to 11 use December's picture, so 0 and 13 still name an existing month.
int PictureMonth(int month) { return month >= 1 && month < kDecember ? month : kDecember; }

}  // namespace

Sprite TrophyUtils::GetTrophySprite(int month, bool isEnable) {
  // Here the month is padded to two digits, "trophy_display_get_03" for a won March, unlike in the
  // month's title below.
  const std::string name =
      fmt::format("trophy_display_{}_{:02}", isEnable ? "get" : "not_get", PictureMonth(month));
  return Sprite::Load(fmt::format(TrophySpriteResPath, name));
}

Sprite TrophyUtils::GetTrophyMonthSprite(int month) {
  const std::string name = fmt::format("challenge_word_complete_{}", PictureMonth(month));
  return Sprite::Load(fmt::format(TrophyMonthSpriteResPath, name));
}

Sprite TrophyUtils::GetTrophyYear(int year) {
  const char* name = year == 2020 ? "trophy_display_wors_2020" : "trophy_display_wors_2021";
  return Sprite::Load(fmt::format(TrophyYearSpriteResPath, name));
}

}  // namespace tarsel
