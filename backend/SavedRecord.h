#pragma once

#include <optional>
#include <string>

#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "platform/store/PreferenceStore.h"

namespace tarsel {

/// The record stored as JSON under `key`. None when it is missing, or unreadable, which is logged.
template <class Record>
std::optional<Record> LoadSavedRecord(const std::string& key) {
  const std::string text = PreferenceStore::Instance().GetString(key);
  if (text.empty()) return std::nullopt;
  try {
    return FromJson<std::optional<Record>>(text);
  } catch (const JsonError& error) {
    Log::Info("deserilize local user info exception {}", error.what());
    return std::nullopt;
  }
}

/// A failure is logged and leaves the stored text as it was.
template <class Record>
void SaveRecord(const std::string& key, const Record& record) {
  try {
    PreferenceStore::Instance().SetString(key, ToJson(record));
  } catch (const std::exception& error) {
    Log::Info("serilize local user info exception {}", error.what());
  }
}

}  // namespace tarsel
