#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/store/PreferenceEntry.h"

namespace tarsel {

class FolderLock;
class PreferenceFile;

/// Saved integers, floats and texts by name. Changes are seen at once and reach the disk together,
/// or not at all, with the next flush. Main thread only.
class PreferenceStore {
 public:
  ~PreferenceStore();

  /// Opens or creates "prefs.db" in the folder; a damaged file is moved aside. Throws
  /// std::runtime_error when another copy of the game holds the folder, or it cannot be used.
  static void Open(const std::filesystem::path& folder);
  /// Flushes and lets go of the folder. Does nothing when the store is not open.
  static void Close();
  /// Throws when the store is not open.
  static PreferenceStore& Instance();

  // An entry that is absent or of another kind reads as the default.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;

  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

  bool HasKey(const std::string& key) const { return entries_.contains(key); }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  /// Writes the changes. A failure is logged and gives false; the next flush tries them again.
  bool Flush();

 private:
  explicit PreferenceStore(const std::filesystem::path& folder);
  void Load();
  void StartNewFile();
  void WriteChanges();
  void Set(const std::string& key, PreferenceValue value);
  template <class T>
  T Get(const std::string& key, const T& defaultValue) const;

  std::filesystem::path path_;
  std::unique_ptr<FolderLock> lock_;
  std::unique_ptr<PreferenceFile> file_;
  PreferenceEntries entries_;
  std::set<std::string> changed_;
};

}  // namespace tarsel
