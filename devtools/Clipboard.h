#pragma once

#include <string>

namespace tarsel {

class Clipboard {
 public:
  /// Puts the text on the phone's clipboard, or on the desktop's without a Java side.
  static void CopyClipboard(const std::string& text2Copy);
};

}  // namespace tarsel
