#pragma once

#include <cstdint>
#include <random>

namespace tarsel {

/// A pseudo-random generator. The same seed gives the same draws with every standard library.
class RandomGenerator {
 public:
  /// Seeded by the host.
  RandomGenerator();
  explicit RandomGenerator(std::uint32_t seed) : engine_(seed) {}

  /// From `first` toward `limit`, which is never drawn and may lie below. Equal bounds give
  /// `first`.
  int Next(int first, int limit);
  int Next(int limit) { return Next(0, limit); }
  /// In [0, 1).
  double NextDouble();
  /// Between `a` and `b`, both included, in either order.
  float NextFloat(float a, float b);

 private:
  std::mt19937 engine_;
};

/// The game's shared generator. Main thread only.
class Random {
 public:
  /// An integer in [first, limit); see `RandomGenerator::Next`.
  static int Range(int first, int limit) { return Shared().Next(first, limit); }
  /// A float between the bounds, both included, in either order.
  static float Range(float a, float b) { return Shared().NextFloat(a, b); }
  /// An integer between the bounds, both included, in either order.
  static int RangeInclusive(int a, int b);
  /// In [0, 1].
  static float Value() { return Range(0.f, 1.f); }

  /// Starts the sequence again from a seed.
  static void Seed(std::uint32_t seed) { Shared() = RandomGenerator(seed); }

 private:
  static RandomGenerator& Shared();
};

}  // namespace tarsel
