/*
 * Keeps the entries in memory and writes only the changed ones. Setters and deletes edit
 * `entries_` and note the key in `changed_`; a flush hands both to the file, where a noted key
 * without an entry means a deletion. A damaged file is set aside and replaced from memory, at
 * opening or during a flush. Open must come before Instance.
 */
#include "platform/store/PreferenceStore.h"

#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/store/FolderLock.h"
#include "platform/store/PreferenceFile.h"

namespace tarsel {
namespace {

std::unique_ptr<PreferenceStore> openStore;

}  // namespace

// `lock_` is declared before `file_`, so the folder is held before the file is opened and, on
// destruction, let go only after the file is closed.
PreferenceStore::PreferenceStore(const std::filesystem::path& folder)
    : path_(folder / "prefs.db"), lock_(std::make_unique<FolderLock>(folder)) {
  try {
    Load();
  } catch (const DamagedFileError& error) {
    Log::Error("The saved data is damaged ({})", error.what());
    StartNewFile();
    Flush();
  }
}

PreferenceStore::~PreferenceStore() = default;

void PreferenceStore::Open(const std::filesystem::path& folder) {
  if (openStore) throw std::logic_error("The preference store is open already");
  openStore.reset(new PreferenceStore(folder));
}

void PreferenceStore::Close() {
  if (openStore) openStore->Flush();
  openStore.reset();
}

PreferenceStore& PreferenceStore::Instance() {
  if (!openStore) throw std::logic_error("The preference store is not open");
  return *openStore;
}

void PreferenceStore::Load() {
  file_ = std::make_unique<PreferenceFile>(path_);
  file_->ReadInto(entries_);
}

// Whatever is in memory, which includes all that could still be read, goes into the new file.
void PreferenceStore::StartNewFile() {
  // The file must be closed before it is renamed. Deletions already noted in `changed_` stay there
  // and do nothing in the new file.
  file_.reset();
  for (const auto& [key, value] : entries_) changed_.insert(key);
  Log::Warning("The damaged file is kept as {}", PreferenceFile::MoveAside(path_).string());
}

template <class T>
T PreferenceStore::Get(const std::string& key, const T& defaultValue) const {
  const auto entry = entries_.find(key);
  const T* value = entry == entries_.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : defaultValue;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  return Get(key, defaultValue);
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  return Get(key, defaultValue);
}

std::string PreferenceStore::GetString(const std::string& key,
                                       const std::string& defaultValue) const {
  return Get(key, defaultValue);
}

void PreferenceStore::Set(const std::string& key, PreferenceValue value) {
  // A new entry starts as the integer 0, so without `added` setting a fresh key to 0 would look
  // like no change. Kinds count too: replacing 1 by 1.0f is a change.
  const auto [entry, added] = entries_.try_emplace(key);
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  changed_.insert(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
  if (entries_.erase(key) > 0) changed_.insert(key);
}

void PreferenceStore::DeleteAll() {
  for (const auto& [key, value] : entries_) changed_.insert(key);
  entries_.clear();
}

bool PreferenceStore::Flush() {
  if (changed_.empty()) return true;
  try {
    WriteChanges();
  } catch (const std::runtime_error& error) {
    Log::Error("Could not save ({})", error.what());
    return false;
  }
  changed_.clear();
  return true;
}

void PreferenceStore::WriteChanges() {
  if (file_) {
    try {
      return file_->Write(changed_, entries_);
    } catch (const DamagedFileError& error) {
      Log::Error("The saved data was damaged while in use ({})", error.what());
      StartNewFile();
    }
  }
  // Reached with no open file: after damage found at loading, after StartNewFile above, or when an
  // earlier attempt here could not open one.
  file_ = std::make_unique<PreferenceFile>(path_);
  file_->Write(changed_, entries_);
}

}  // namespace tarsel
