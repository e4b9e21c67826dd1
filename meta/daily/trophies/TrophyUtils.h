#pragma once

#include "platform/render/Sprite.h"

namespace tarsel {

/// The pictures that belong to a calendar month. A month outside 1 to 12 counts as December.
class TrophyUtils {
 public:
  TrophyUtils() = delete;

  static constexpr char TrophySpriteResPath[] = "Sprites/Trophys/{0}";
  static constexpr char TrophyMonthSpriteResPath[] = "Sprites/Months/{0}";
  static constexpr char TrophyYearSpriteResPath[] = "Sprites/Year/{0}";

  /// The month's trophy, won or not yet won.
  static Sprite GetTrophySprite(int month, bool isEnable);
  /// The title that announces the month as complete.
  static Sprite GetTrophyMonthSprite(int month);
  /// The ornament behind a year's number: one for the first year, another for all later ones.
  static Sprite GetTrophyYear(int year);
};

}  // namespace tarsel
