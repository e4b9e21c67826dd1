#pragma once

#include <string>
#include <vector>

#include "platform/time/DateTime.h"

namespace tarsel {

class CommonUtils {
 public:
  /// "Player_" and five letters or digits.
  static std::string GenerateName();
  /// As in "May 3".
  static std::string UserInfoDate(DateTime dateTime) { return dateTime.ToString("MMMM d"); }
  /// The screen is at least twice as high as wide.
  static bool IsFullScreen();

  /// Truncated; 0 for an empty list.
  static int GetListAverage(const std::vector<int>& source);
  /// The log-normal density.
  static double Normal(double x, double miu, double sigma);
  /// Uniform in [min, max), in steps of 0.0001.
  static double AverageRandom(double min, double max);
  /// A draw from [min, max) that follows `Normal`.
  static double random_Normal(double miu, double sigma, double min, double max);
  /// `count` such draws, truncated.
  static std::vector<int> NormalRandom(int min, int max, int count, double miu, double sigma);
};

}  // namespace tarsel
