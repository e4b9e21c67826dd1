/*
 * Masks listed words, then the ideographs that are left, in a text. The UTF-8 input is decoded to
 * one `char32_t` per character, so positions and lengths count characters. The word list is loaded
 * on first use and shared by later calls. Each word is searched for in the text as the words
 * before it left it.
 */
#include "core/text/LanguageStrUtil.h"

#include <utf8.h>

#include <algorithm>
#include <stdexcept>

#include "core/utils/Split.h"
#include "platform/resources/Resources.h"

namespace tarsel {
namespace {

struct Span {
  size_t first;
  size_t length;
};

std::u32string Decode(const std::string& text) {
  return utf8::utf8to32(utf8::replace_invalid(text));
}

/// Lower case for the Latin-1, Greek and Cyrillic capitals, whatever the locale.
char32_t Fold(char32_t c) {
  // In these ranges a small letter stands 32 after its capital, as à (U+00E0) after À (U+00C0). ×
  // is no letter, and 32 after it stands ÷.
  const bool isCapital = (c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×') ||
                         (c >= U'Α' && c <= U'Ω') || (c >= U'А' && c <= U'Я');
  return isCapital ? c + (U'a' - U'A') : c;
}

size_t FindIgnoringCase(const std::u32string& text, char32_t c, size_t from) {
  for (size_t i = from; i < text.size(); ++i) {
    if (Fold(text[i]) == Fold(c)) return i;
  }
  return std::u32string::npos;
}

/// Only the first occurrence of the word's first character is tried. An ideograph may stand one
/// character apart from the character before it.
std::optional<Span> FindWord(const std::u32string& text, const std::u32string& word, size_t from) {
  const size_t first = FindIgnoringCase(text, word.front(), from);
  if (first == std::u32string::npos) return std::nullopt;
  size_t last = first;
  for (const char32_t c : word.substr(1)) {
    const size_t next = FindIgnoringCase(text, c, last + 1);
    const size_t allowedStep = LanguageStrUtil::isCHS(c) ? 2 : 1;
    // A character that is not found gives `npos`, which fails this test too. Finds at 0 and 2 pass
    // for an ideograph, and the span of 3 then covers the character between them.
    if (next - last > allowedStep) return std::nullopt;
    last = next;
  }
  return Span{first, last - first + 1};
}

std::u32string Without(std::u32string word, const std::u32string& part) {
  // `part` must not be empty: it would be found at the same place again without end.
  for (size_t at = word.find(part); at != std::u32string::npos; at = word.find(part, at)) {
    word.erase(at, part.size());
  }
  return word;
}

bool MaskWord(std::u32string& text, const std::u32string& word, const std::u32string& mask) {
  size_t from = 0;
  while (const std::optional<Span> span = FindWord(text, word, from)) {
    std::u32string masks;
    for (size_t i = 0; i < span->length; ++i) masks += mask;
    text.replace(span->first, span->length, masks);
    // The search goes on behind the masks. With a `word` and a `mask` that are not empty, a hit
    // makes `from` positive, which gives the result.
    from = span->first + masks.size();
  }
  return from > 0;
}

}  // namespace

void LanguageStrUtil::InitSentiWords() {
  if (_sentiWords) return;
  std::vector<std::u32string> words;
  for (const std::string& word : Split(Resources::LoadText("MinGanCi"), '|')) {
    words.push_back(Decode(word));
  }
  _sentiWords = std::move(words);
}

bool LanguageStrUtil::Filter(const std::string& content, std::string& result_str,
                             int /*filter_deep*/, const std::string& replace_str,
                             char32_t replace_char) {
  if (replace_str.empty()) throw std::invalid_argument("the mask of a name filter is empty");
  InitSentiWords();
  const std::u32string mask = Decode(replace_str);
  std::u32string text = Decode(content);

  bool found = false;
  for (const std::u32string& listed : *_sentiWords) {
    const std::u32string word = Without(listed, mask);
    if (!word.empty() && MaskWord(text, word, mask)) found = true;
  }
  // This comes after the words, because an ideograph replaced earlier could no longer match a
  // listed one.
  std::ranges::replace_if(text, isCHS, replace_char);
  result_str = utf8::utf32to8(text);
  return found;
}

}  // namespace tarsel
