/*
 * Mixes 10 to 19 generated names with names drawn from a text table, one from each equal stretch
 * of its lines.
 */
#include "meta/tournament/RobotNames.h"

#include <algorithm>

#include "core/utils/CommonUtils.h"
#include "core/utils/Split.h"
#include "platform/base/Log.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"

namespace tarsel {
namespace {

// Splitting at carriage returns leaves the line feed of a CRLF pair at the start of the next line.
// A line of nothing but line feeds becomes empty.
std::string TrimLineFeeds(std::string line) {
  line.erase(0, line.find_first_not_of('\n'));
  line.erase(line.find_last_not_of('\n') + 1);
  return line;
}

}  // namespace

std::vector<std::string> DrawRobotNames(int count) {
  std::vector<std::string> names(Random::RangeInclusive(10, 19));
  std::ranges::generate(names, CommonUtils::GenerateName);

  const std::vector<std::string> lines = Split(Resources::LoadText("CSV/UserNameInfo"), '\r');
  const int lineCount = static_cast<int>(lines.size());
  const int wanted = count - static_cast<int>(names.size());
  const int stride = lineCount / (wanted + 1);
  for (int stretch = 0; stretch < wanted; ++stretch) {
    int index = stretch * stride + Random::Range(0, stride);
    if (index < 1 || index >= lineCount) {  // the first line is the heading
      index = lineCount - 1;
      Log::Error("Name Count Out Of Count.Index is {},TotalCount is {}", index, lineCount);
    }
    names.push_back(TrimLineFeeds(lines[index]));
    if (std::ssize(names) > count) Log::Error("Name Count Out.");
  }
  return names;
}

}  // namespace tarsel
