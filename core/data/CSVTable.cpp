/*
 * Stores a row's fields by column name and looks them up again.
 */
#include "core/data/CSVTable.h"

#include <fmt/core.h>

namespace tarsel {

void CSVRecord::AddField(const std::string& header, const std::string& field) {
  m_record.try_emplace(header, field);
}

std::optional<std::string> CSVRecord::GetField(const std::string& header) const {
  const auto entry = m_record.find(header);
  // Tells an absent column apart from an empty field, which gives an empty string.
  if (entry == m_record.end()) return std::nullopt;
  return entry->second;
}

std::string CSVRecord::ToString() const {
  std::string text;
  // Follows the map's sorted names, not the column order.
  for (const auto& [header, field] : m_record) text += fmt::format(" [{}  {} ]", header, field);
  return text;
}

}  // namespace tarsel
