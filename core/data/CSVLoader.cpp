/*
 * Turns comma-separated text into a table of records. The text is cut into lines, the first line
 * gives the column names, the second is skipped, and each later line becomes a record keyed by
 * those names. A line with too few fields aborts the whole load with a CSVError.
 */
#include "core/data/CSVLoader.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/utils/Split.h"
#include "platform/resources/Resources.h"

namespace tarsel {
namespace {

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Any two line-end characters in a row count as one line end.
std::vector<std::string> SplitLines(std::string_view text) {
  while (!text.empty() && IsLineEnd(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsLineEnd(text.back())) text.remove_suffix(1);

  // Starts with one empty line, so empty text gives one line and fails the size check below.
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsLineEnd(text[i])) {
      lines.emplace_back();
      // Reading i + 1 stays inside the text, because trailing line ends were stripped above.
      if (IsLineEnd(text[i + 1])) ++i;
    } else {
      lines.back() += text[i];
    }
  }
  return lines;
}

}  // namespace

CSVError::CSVError(std::string_view file, int line, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, problem)) {}

CSVTable CSVLoader::LoadCSV(const std::string& path) {
  return LoadCSVFromContent(Resources::LoadText(path), path);
}

CSVTable CSVLoader::LoadCSVFromContent(std::string_view content, std::string_view name) {
  const std::vector<std::string> lines = SplitLines(content);
  if (lines.size() < 2) throw CSVError(name, 2, "the line of titles is missing");

  CSVTable table;
  for (std::string& header : Split(lines.front(), ',')) table.AddHeaders(std::move(header));
  const auto& headers = table.Headers();

  for (int line = kFirstRecordLine; line <= std::ssize(lines); ++line) {
    std::vector<std::string> fields = Split(lines[line - 1], ',');
    if (fields.size() < headers.size()) {
      throw CSVError(name, line,
                     fmt::format("{} fields for {} columns", fields.size(), headers.size()));
    }
    CSVRecord record;
    // Bounded by the headers, so surplus fields are dropped.
    for (std::size_t i = 0; i < headers.size(); ++i) {
      record.AddField(headers[i], std::move(fields[i]));
    }
    table.AddRecord(std::move(record));
  }
  return table;
}

}  // namespace tarsel
