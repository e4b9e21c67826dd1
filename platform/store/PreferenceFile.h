#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/store/PreferenceEntry.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tarsel {

/// The file holds something else than an intact preference table.
class DamagedFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The SQLite file behind the preference store. Every operation throws `DamagedFileError`, or
/// std::runtime_error when the fault is not the file's (a full disk, no permission).
class PreferenceFile {
 public:
  /// Opens the file, or creates it for its owner's eyes only.
  explicit PreferenceFile(const std::filesystem::path& path);

  /// Renames the closed file and its journal to a name not yet taken, which it returns.
  static std::filesystem::path MoveAside(const std::filesystem::path& path);

  /// Adds the entries row by row, so those before a damaged spot are there when it throws.
  void ReadInto(PreferenceEntries& entries);
  /// In one transaction: stores the `keys` that are in `entries` and deletes the others.
  void Write(const std::set<std::string>& keys, const PreferenceEntries& entries);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  Statement Prepare(const char* sql);
  void Execute(const char* sql);
  void WriteRow(const std::string& key, const PreferenceValue* value);
  void CheckIntegrity();
  int Check(int result) const;

  std::string name_;
  std::unique_ptr<sqlite3, Closer> database_;
};

}  // namespace tarsel
