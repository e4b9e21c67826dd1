/*
 * Converts properties and colours to text and compares versions. The parsers share one scheme: a
 * `string_view` is passed by reference and each helper cuts what it has read off the front, so the
 * order of calls decides what the next one sees.
 */
#include "ads_analytics/mediation/MediationSdkUtils.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace tarsel {
namespace {

// Cuts the text before the next separator, and that separator, off `rest`.
std::string_view TakePiece(std::string_view& rest, char separator) {
  // Without a separator `find` gives `npos`, and the piece is the whole rest.
  const std::string_view piece = rest.substr(0, rest.find(separator));
  // The limit matters for the last piece, which has no separator after it: size plus one would
  // reach past the end. "1.2" gives "1" and leaves "2", then gives "2" and leaves nothing.
  rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
  return piece;
}

int TakeNumber(std::string_view& version) {
  const std::string_view piece = TakePiece(version, '.');
  const char* const end = piece.data() + piece.size();
  int number = 0;
  // The whole piece must be digits: "4b" stops before the end and counts as 0. An overflowing
  // number leaves `number` at its initial 0.
  return std::from_chars(piece.data(), end, number).ptr == end ? number : 0;
}

// Cuts "<system>_<version>" off a text that mentions the system, and gives the version.
std::optional<std::string_view> TakeVersionFor(std::string_view system, std::string_view& rest) {
  // The search looks anywhere, but the cutting starts at the front, so systems must be asked for
  // in the order the text names them. A system that is not mentioned leaves `rest` untouched.
  if (rest.find(system) == rest.npos) return std::nullopt;
  TakePiece(rest, '_');
  return TakePiece(rest, '_');
}

// Both texts are cut before anything is compared, so that each is ready for the next system
// whatever the result. A version on A's side alone counts as newer.
bool IsNewerOn(std::string_view system, std::string_view& restA, std::string_view& restB) {
  const auto a = TakeVersionFor(system, restA);
  const auto b = TakeVersionFor(system, restB);
  return a && (!b || MediationSdkUtils::CompareVersions(*a, *b) > 0);
}

// Rounds to the nearest whole number in the default rounding mode: 0.5 becomes 127.5 and then 128,
// or 80 in hex.
long ToByte(float channel) { return std::lrint(Clamp01(channel) * 255); }

}  // namespace

std::string MediationSdkUtils::DictToPropsString(const Properties& dict) {
  std::string text;
  for (const auto& [key, value] : dict) {
    // The pair separator also follows the last entry. An empty text is a value and is kept.
    if (value) text += key + _DictKeyValueSeparator + *value + _DictKeyValuePairSeparator;
  }
  return text;
}

std::map<std::string, std::string> MediationSdkUtils::PropsStringToDict(std::string_view str) {
  std::map<std::string, std::string> dict;
  while (!str.empty()) {
    const std::string_view line = TakePiece(str, '\n');
    const size_t equals = line.find('=');
    // Lines without "=" or with an empty key are skipped. Only the first "=" splits, so "a=b=c"
    // gives the key "a" and the value "b=c".
    if (equals == line.npos || equals == 0) continue;
    dict.emplace(line.substr(0, equals), line.substr(equals + 1));
  }
  return dict;
}

std::string MediationSdkUtils::ParseColor(Color color) {
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(color.a), ToByte(color.r), ToByte(color.g),
                     ToByte(color.b));
}

int MediationSdkUtils::CompareVersions(std::string_view versionA, std::string_view versionB) {
  // Runs until both are used up, so the shorter version is padded with zeros: "1.2" against
  // "1.2.1" reaches 0 against 1 and gives -1, while "1.2" equals "1.2.0".
  while (!versionA.empty() || !versionB.empty()) {
    const int a = TakeNumber(versionA);
    const int b = TakeNumber(versionB);
    if (a != b) return a < b ? -1 : 1;
  }
  return 0;
}

int MediationSdkUtils::CompareVopaMediationVersions(std::string_view versionA,
                                                    std::string_view versionB) {
  if (versionA == versionB) return 0;
  // Android comes first because its pair must be cut off before the iOS pair is at the front.
  return IsNewerOn("android", versionA, versionB) || IsNewerOn("ios", versionA, versionB) ? 1 : -1;
}

}  // namespace tarsel
