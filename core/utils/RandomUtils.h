#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/random/Random.h"

namespace tarsel {

/// Something that is chosen in proportion to its weight.
template <class T>
concept IWeightObject = requires(const T& item) {
  { item.GetWeight() } -> std::convertible_to<int>;
};

/// Shuffles and weighted choices. Main thread only.
class RandomUtils {
 public:
  /// Heaviest first.
  struct WeightComparer {
    template <IWeightObject T>
    bool operator()(const T& x, const T& y) const {
      return x.GetWeight() > y.GetWeight();
    }
  };

  template <class List>
  static void Shuffle(List& list) {
    for (int n = static_cast<int>(std::size(list)); n > 1; --n) {
      std::iter_swap(std::begin(list) + ShuffleGenerator().Next(n), std::begin(list) + (n - 1));
    }
  }

  template <IWeightObject T>
  static int WeightSum(const std::vector<T>& randomItems) {
    int sum = 0;
    for (const T& item : randomItems) sum += item.GetWeight();
    return sum;
  }

  /// One item by weight; none when there are none, or several without any weight. The list is left
  /// sorted, heaviest first.
  template <IWeightObject T>
  static std::optional<T> GetRandomObject(std::vector<T>& randomItems) {
    if (randomItems.size() == 1) return randomItems.front();
    const int total = WeightSum(randomItems);
    if (total <= 0) return std::nullopt;

    const double draw = ChoiceGenerator().NextDouble();
    std::ranges::sort(randomItems, WeightComparer());
    double sum = 0;
    for (const T& item : randomItems) {
      sum += item.GetWeight();
      if (draw <= sum / total) return item;
    }
    return std::nullopt;
  }

  /// `count` different items, the heavier ones more likely. The whole list when it has no weight or
  /// `count` leaves no choice.
  template <IWeightObject T>
  static std::vector<T> GetRandomList(const std::vector<T>& list, int count) {
    const int total = WeightSum(list);
    if (count <= 0 || count >= std::ssize(list) || total <= 0) return list;

    RandomGenerator generator;
    std::vector<std::pair<int, const T*>> keyed;
    for (const T& item : list) keyed.emplace_back(item.GetWeight() + generator.Next(total), &item);
    std::ranges::sort(keyed, std::greater(), &std::pair<int, const T*>::first);
    std::vector<T> chosen;
    for (int i = 0; i < count; ++i) chosen.push_back(*keyed[i].second);
    return chosen;
  }

  /// Digits and lower-case letters.
  static std::string GenerateRandomString(int length);

 private:
  static RandomGenerator& ShuffleGenerator();
  static RandomGenerator& ChoiceGenerator();
};

}  // namespace tarsel
