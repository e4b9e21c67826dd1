#pragma once

#include <filesystem>

namespace tarsel {

/// Keeps other copies of the game out of a folder. The system releases it if the process dies.
class FolderLock {
 public:
  /// Creates the folder if need be. Throws std::runtime_error when it is held or unusable.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor_ = -1;
};

}  // namespace tarsel
