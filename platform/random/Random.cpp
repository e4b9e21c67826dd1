/*
 * Turns raw Mersenne Twister draws into integers, doubles and floats, and keeps the one generator
 * that the static calls share, created on first use.
 */
#include "platform/random/Random.h"

#include <algorithm>
#include <cmath>

#include "platform/host/Host.h"

namespace tarsel {

RandomGenerator::RandomGenerator() : RandomGenerator(Host::Current().NextRandomSeed()) {}

int RandomGenerator::Next(int first, int limit) {
  // Next(5, 2) has span -3: a draw of 0.9 gives -2.7, cut to -2, hence 3.
  const double span = static_cast<double>(limit) - first;
  return static_cast<int>(first + static_cast<std::int64_t>(NextDouble() * span));
}

double RandomGenerator::NextDouble() {
  // 27 and 26 bits fill a double's 53, so the result stays below 1.
  const std::uint64_t high = engine_() >> 5;
  const std::uint64_t low = engine_() >> 6;
  return std::ldexp(static_cast<double>(high << 26 | low), -53);
}

float RandomGenerator::NextFloat(float a, float b) {
  const double t = static_cast<double>(engine_()) / std::mt19937::max();
  return static_cast<float>(std::lerp(double{a}, double{b}, t));
}

int Random::RangeInclusive(int a, int b) { return Range(std::min(a, b), std::max(a, b) + 1); }

RandomGenerator& Random::Shared() {
  static RandomGenerator generator;
  return generator;
}

}  // namespace tarsel
