/*
 * Mixes small helpers for names, screen shape and averages with random draws that follow a
 * log-normal curve. NormalRandom calls random_Normal once per number, which takes uniform
 * candidates from AverageRandom and keeps or rejects them by their density in Normal.
 */
#include "core/utils/CommonUtils.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <string_view>

#include "platform/random/Random.h"
#include "platform/scene/Screen.h"

namespace tarsel {
namespace {

constexpr std::string_view namePre = "Player_";
constexpr std::string_view nameRandomLib =
    "0123456789qwhertyuiopasdfgjklzxcvbnmQWEIOPASDFGHJKLZBNMRTYUXCV";
constexpr int kNameSymbols = 5;
constexpr double kSqrtTwoPi = 2.5066282746310002;
constexpr double kStepsPerUnit = 10000;

}  // namespace

std::string CommonUtils::GenerateName() {
  std::string name(namePre);
  for (int i = 0; i < kNameSymbols; ++i) {
    name += nameRandomLib[Random::Range(0, static_cast<int>(nameRandomLib.size()))];
  }
  return name;
}

bool CommonUtils::IsFullScreen() { return Screen::Height() >= 2 * Screen::Width(); }

int CommonUtils::GetListAverage(const std::vector<int>& source) {
  if (source.empty()) return 0;
  // Adding up in 64 bits keeps large entries from overflowing; the mean of ints fits an int again.
  const auto sum = std::accumulate(source.begin(), source.end(), std::int64_t{0});
  return static_cast<int>(sum / std::ssize(source));
}

double CommonUtils::Normal(double x, double miu, double sigma) {
  const double distance = std::log(x) - miu;
  return std::exp(-distance * distance / (2 * sigma * sigma)) / (x * kSqrtTwoPi * sigma);
}

double CommonUtils::AverageRandom(double min, double max) {
  static RandomGenerator generator;
  const double first = std::trunc(min * kStepsPerUnit);
  const double steps = std::trunc(max * kStepsPerUnit) - first;
  // With min 1 and max 2 both first and steps are 10000, so a raw draw of 0.5 gives 15000 and
  // returns 1.5.
  return (first + std::trunc(generator.NextDouble() * steps)) / kStepsPerUnit;
}

double CommonUtils::random_Normal(double miu, double sigma, double min, double max) {
  const double ceiling = Normal(miu, miu, sigma);
  // With a density of 0.3 under a ceiling of 0.4, about three candidates in four are kept.
  while (true) {
    const double x = AverageRandom(min, max);
    // Where the density is undefined the draw is accepted, or the loop might never end.
    if (!(Normal(x, miu, sigma) < AverageRandom(0, ceiling))) return x;
  }
}

std::vector<int> CommonUtils::NormalRandom(int min, int max, int count, double miu, double sigma) {
  std::vector<int> draws;
  // A negative count would turn into a huge size here, so it is raised to 0 and gives an empty
  // list.
  draws.reserve(std::max(count, 0));
  for (int i = 0; i < count; ++i) {
    draws.push_back(static_cast<int>(random_Normal(miu, sigma, min, max)));
  }
  return draws;
}

}  // namespace tarsel
