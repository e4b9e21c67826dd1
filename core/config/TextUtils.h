#pragma once

namespace tarsel {

/// Rich texts that end in a crown; the unlock score follows directly.
struct TextUtils {
  static constexpr const char* LockDailyChallengeTemplate =
      "Unlock on <space=0.7em><voffset=0.43em><sprite name=\"crown_brown\"></voffset>"
      "<space=-0.6em>";
  static constexpr const char* GameOverLockTipTemplate =
      "New Mode\nUnlock on <size=120%><space=0.5em><voffset=0.3em><sprite name=\"crown_light\">"
      "</voffset><space=-0.7em></size>";
};

}  // namespace tarsel
