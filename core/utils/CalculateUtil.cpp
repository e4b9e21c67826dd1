/*
 * Compares dotted version names number by number. The sign of the result tells the order: "1.10"
 * against "1.9" gives 1, although it sorts lower as text.
 */
#include "core/utils/CalculateUtil.h"

#include <stdexcept>

#include "core/utils/ParseNumber.h"
#include "core/utils/Split.h"

namespace tarsel {
namespace {

int PartNumber(const std::string& part) {
  const auto number = ParseNumber<int>(part);
  // Without negative numbers, the difference of two parts cannot overflow.
  if (!number || *number < 0) throw std::invalid_argument("Not a version number: " + part);
  return *number;
}

}  // namespace

int CalculateUtil::CompareVersionName(std::string_view firstVersionName,
                                      std::string_view secondVersionName) {
  const auto first = Split(firstVersionName, '.');
  const auto second = Split(secondVersionName, '.');
  for (std::size_t i = 0; i < first.size() && i < second.size(); ++i) {
    if (const int difference = PartNumber(first[i]) - PartNumber(second[i])) return difference;
  }
  // With equal leading parts the shorter name is lower: "1.2" against "1.2.0" gives -1.
  return static_cast<int>(std::ssize(first) - std::ssize(second));
}

}  // namespace tarsel
