/*
 * Finds and reads packaged content by a path without an extension. Text and byte lookups pass
 * through FindText, which asks the table of overrides before the disk; FindFile and ReadFile go to
 * the disk directly.
 */
#include "platform/resources/Resources.h"

#include <fmt/core.h>

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace tarsel {
namespace {

// An entry without a value marks its path as missing, even if a file exists. std::less<> lets find
// take a string_view without building a string.
auto& Overrides() {
  static std::map<std::string, std::optional<std::string>, std::less<>> overrides;
  return overrides;
}

}  // namespace

const std::filesystem::path& Resources::Folder() {
  static const auto folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";
  return folder;
}

std::optional<std::filesystem::path> Resources::FindFile(std::string_view path,
                                                         std::string_view extension) {
  // The extension is appended, not swapped in, so a dot in the name survives: "a.b" with ".xml"
  // gives "a.b.xml".
  auto file = Folder() / fmt::format("{}{}", path, extension);
  // With an error code the check gives false instead of throwing, so an unreachable path counts as
  // absent.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  return file;
}

std::string Resources::ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

std::optional<std::string> Resources::FindText(std::string_view path) {
  if (const auto found = Overrides().find(path); found != Overrides().end()) return found->second;
  // The first match wins, so an .xml file hides a .json file of the same path.
  for (const char* extension : {".xml", ".json", ".csv", ".txt", ".bytes"}) {
    if (const auto file = FindFile(path, extension)) return ReadFile(*file);
  }
  return std::nullopt;
}

std::string Resources::LoadText(std::string_view path) {
  auto text = FindText(path);
  if (!text) throw std::runtime_error(fmt::format("missing resource \"{}\"", path));
  return std::move(*text);
}

std::optional<std::vector<std::uint8_t>> Resources::FindBytes(std::string_view path) {
  const auto text = FindText(path);
  if (!text) return std::nullopt;
  return std::vector<std::uint8_t>(text->begin(), text->end());
}

void Resources::Override(const std::string& path, std::optional<std::string> content) {
  Overrides()[path] = std::move(content);
}

}  // namespace tarsel
