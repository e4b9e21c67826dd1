#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarsel {

/// The packaged content. Paths are relative to it and carry no extension: "CSV/daily_challenge".
class Resources {
 public:
  /// "resources" beside the executable.
  static const std::filesystem::path& Folder();

  /// An .xml, .json, .csv, .txt or .bytes resource, exactly as stored. Throws when it is missing.
  static std::string LoadText(std::string_view path);
  static std::optional<std::string> FindText(std::string_view path);
  static std::optional<std::vector<std::uint8_t>> FindBytes(std::string_view path);

  /// The file of a resource with the given extension (".png"), if it exists.
  static std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                       std::string_view extension);
  static std::string ReadFile(const std::filesystem::path& file);

  /// Makes the text and byte lookups of `path` answer `content` (none: missing) from now on.
  static void Override(const std::string& path, std::optional<std::string> content);
};

}  // namespace tarsel
