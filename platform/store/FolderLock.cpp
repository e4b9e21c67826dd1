/*
 * Holds a folder for one process through an flock on the folder's own descriptor. The constructor
 * either ends with the lock taken or throws, and closing the descriptor gives it up.
 */
#include "platform/store/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace tarsel {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  const std::string unusable = "cannot use the data folder " + folder.string();
  std::error_code notCreated;
  std::filesystem::create_directories(folder, notCreated);
  if (notCreated) throw std::system_error(notCreated, unusable);

  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), unusable);
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;

  // The destructor does not run after a throw, so the descriptor is closed here; close() may
  // overwrite errno, hence the copy.
  const int reason = errno;
  close(descriptor_);
  if (reason != EWOULDBLOCK) throw std::system_error(reason, std::generic_category(), unusable);
  throw std::runtime_error(fmt::format("another copy is already running on {}", folder.string()));
}

FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace tarsel
