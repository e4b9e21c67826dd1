#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarsel {

/// Masks unwanted words and CJK ideographs in a typed name. It counts characters, not bytes.
class LanguageStrUtil {
 public:
  /// A CJK ideograph.
  static bool isCHS(char32_t character) { return character >= 0x4E00 && character <= 0x9FA5; }

  /// Loads the word list "MinGanCi" unless it is loaded. Throws when it is missing.
  static void InitSentiWords();

  /// Each character of a listed word becomes `replace_str`, which must not be empty, and each other
  /// ideograph `replace_char`. True when a word was masked.
  static bool Filter(const std::string& content, std::string& result_str, int filter_deep,
                     const std::string& replace_str, char32_t replace_char);

 private:
  static inline std::optional<std::vector<std::u32string>> _sentiWords;
};

}  // namespace tarsel
