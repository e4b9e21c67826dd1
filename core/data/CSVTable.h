#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarsel {

/// One row of a table, by column name.
class CSVRecord {
 public:
  /// A column that has a value already keeps it.
  void AddField(const std::string& header, const std::string& field);
  std::optional<std::string> GetField(const std::string& header) const;
  std::string ToString() const;

 private:
  std::map<std::string, std::string> m_record;
};

class CSVTable {
 public:
  const std::vector<std::string>& Headers() const { return m_headers; }
  const std::vector<CSVRecord>& Records() const { return m_records; }
  /// Throws std::out_of_range outside the table.
  const CSVRecord& GetRecord(int recordNumber) const { return m_records.at(recordNumber); }

  void AddHeaders(std::string header) { m_headers.push_back(std::move(header)); }
  void AddRecord(CSVRecord record) { m_records.push_back(std::move(record)); }

 private:
  std::vector<std::string> m_headers;
  std::vector<CSVRecord> m_records;
};

}  // namespace tarsel
