#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/data/CSVTable.h"

namespace tarsel {

/// A malformed table. The message names the file and the line.
class CSVError : public std::runtime_error {
 public:
  CSVError(std::string_view file, int line, std::string_view problem);
};

/// Reads comma-separated tables: a line of column names, a line of titles that is skipped, then one
/// record a line. There is no quoting, and blanks belong to their field.
class CSVLoader {
 public:
  /// The line of a table's first record, counted from 1.
  static constexpr int kFirstRecordLine = 3;

  /// A packaged table, such as "CSV/daily_challenge".
  static CSVTable LoadCSV(const std::string& path);
  /// `name` stands for the text in errors.
  static CSVTable LoadCSVFromContent(std::string_view content, std::string_view name);
};

}  // namespace tarsel
