/*
 * Builds random strings symbol by symbol and holds the two generators behind the header's
 * templates, each made on first use and then kept, so shuffles and weighted choices do not share
 * one.
 */
#include "core/utils/RandomUtils.h"

#include <string_view>

namespace tarsel {

std::string RandomUtils::GenerateRandomString(int length) {
  constexpr std::string_view kSymbols = "0123456789abcdefghijklmnopqrstuvwxyz";
  RandomGenerator generator;
  std::string text;
  for (int i = 0; i < length; ++i) text += kSymbols[generator.Next(kSymbols.size())];
  return text;
}

RandomGenerator& RandomUtils::ShuffleGenerator() {
  static RandomGenerator generator;
  return generator;
}

RandomGenerator& RandomUtils::ChoiceGenerator() {
  static RandomGenerator generator;
  return generator;
}

}  // namespace tarsel
