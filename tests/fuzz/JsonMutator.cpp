// Random bytes seldom leave a JSON text readable. Half of the mutations of such a text therefore
// swap one of its values for an awkward one, and get past the parser.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

extern "C" size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t maxSize);

namespace {

// clang-format off
constexpr std::string_view kAwkwardValues[] = {
    "0", "1", "-1", "2", "3", "4", "9", "11", "61", "101", "901", "65536", "2147483647", "-2147483648",
    "9223372036854775807", "-9223372036854775808", "0.5", "1e308", "-1e308", "null", "true", "false",
    "[]", "{}", "[null]", "[{}]", R"("")", R"("<size=")", R"("01/01/0001 00:00:00")",
    R"("12/31/9999 23:59:59")"};
// clang-format on

/// Where the value that starts at `start` ends.
size_t EndOfValue(const std::string& text, size_t start) {
  int depth = 0;
  for (size_t at = start; at < text.size(); ++at) {
    const char mark = text[at];
    if (depth == 0 && (mark == ',' || mark == ']' || mark == '}')) return at;
    depth += (mark == '[' || mark == '{') - (mark == ']' || mark == '}');
  }
  return text.size();
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t maxSize,
                                          unsigned seed) {
  std::mt19937 random(seed);
  std::string text(data, data + size);
  const size_t key = text.find("\":", random() % (size + 1));
  if (key == std::string::npos || random() % 2) return LLVMFuzzerMutate(data, size, maxSize);

  const size_t start = key + 2;
  text.replace(start, EndOfValue(text, start) - start,
               kAwkwardValues[random() % std::size(kAwkwardValues)]);
  text.resize(std::min(text.size(), maxSize));
  std::ranges::copy(text, data);
  return text.size();
}
