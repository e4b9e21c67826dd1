#include "platform/store/PreferenceFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tarsel {
namespace {

namespace fs = std::filesystem;

// SQLite would create it readable by all; its journal files take over this mode.
void CreatePrivateFile(const fs::path& path) {
  if (fs::exists(path)) return;
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) {
    throw std::system_error(errno, std::generic_category(), "Cannot create " + path.string());
  }
  close(descriptor);
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

int BindValue(sqlite3_stmt* statement, int index, int value) {
  return sqlite3_bind_int(statement, index, value);
}

int BindValue(sqlite3_stmt* statement, int index, float value) {
  return sqlite3_bind_double(statement, index, value);
}

int BindValue(sqlite3_stmt* statement, int index, const std::string& value) {
  return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

void PreferenceFile::Closer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

PreferenceFile::PreferenceFile(const fs::path& path) : name_(path.string()) {
  CreatePrivateFile(path);
  sqlite3* database = nullptr;
  const int opened = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
  database_.reset(database);
  Check(opened);
  // Closing a file that turns out to be damaged must not fold its journal into it.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // The user record can grow to megabytes, and each page of it is a write of its own.
  Execute("PRAGMA page_size = 32768");
  Execute("PRAGMA journal_mode = WAL");
  // A commit survives a kill without waiting for the disk, which would stall a frame. A power cut
  // can cost the last commits, but never tears one.
  Execute("PRAGMA synchronous = NORMAL");
  Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
}

fs::path PreferenceFile::MoveAside(const fs::path& path) {
  std::string target;
  for (int number = 1; target.empty() || fs::exists(target); ++number) {
    target = fmt::format("{}.damaged-{}", path.string(), number);
  }
  for (const char* suffix : {"-wal", "-shm", ""}) {
    const std::string file = path.string() + suffix;
    if (fs::exists(file)) fs::rename(file, target + suffix);
  }
  return target;
}

void PreferenceFile::ReadInto(PreferenceEntries& entries) {
  const Statement select = Prepare("SELECT key, value FROM prefs");
  sqlite3_stmt* row = select.get();
  while (Check(sqlite3_step(row)) == SQLITE_ROW) {
    const std::string key = ColumnText(row, 0);
    switch (sqlite3_column_type(row, 1)) {
      case SQLITE_INTEGER:
        entries[key] = sqlite3_column_int(row, 1);
        break;
      case SQLITE_FLOAT:
        entries[key] = static_cast<float>(sqlite3_column_double(row, 1));
        break;
      case SQLITE_NULL:
        break;
      default:
        entries[key] = ColumnText(row, 1);
    }
  }
  CheckIntegrity();
  sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void PreferenceFile::Write(const std::set<std::string>& keys, const PreferenceEntries& entries) {
  Execute("BEGIN IMMEDIATE");
  try {
    for (const std::string& key : keys) {
      const auto entry = entries.find(key);
      WriteRow(key, entry == entries.end() ? nullptr : &entry->second);
    }
    Execute("COMMIT");
  } catch (...) {
    // Some failures have rolled back already, so this one's own result says nothing.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void PreferenceFile::WriteRow(const std::string& key, const PreferenceValue* value) {
  const Statement statement = Prepare(value ? "REPLACE INTO prefs(key, value) VALUES(?, ?)"
                                            : "DELETE FROM prefs WHERE key = ?");
  Check(BindValue(statement.get(), 1, key));
  if (value) {
    Check(
        std::visit([&](const auto& held) { return BindValue(statement.get(), 2, held); }, *value));
  }
  Check(sqlite3_step(statement.get()));
}

void PreferenceFile::CheckIntegrity() {
  const Statement check = Prepare("PRAGMA integrity_check(1)");
  Check(sqlite3_step(check.get()));
  const std::string verdict = ColumnText(check.get(), 0);
  if (verdict != "ok") throw DamagedFileError(name_ + ": " + verdict);
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

void PreferenceFile::Execute(const char* sql) {
  Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

int PreferenceFile::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  const std::string message = name_ + ": " + sqlite3_errmsg(database_.get());
  // The statements are fixed, so a plain error means that the table is not the one they expect.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    throw DamagedFileError(message);
  }
  throw std::runtime_error(message);
}

}  // namespace tarsel
