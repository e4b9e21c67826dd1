#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarsel {

/// Signs request bodies.
class NetworkExtensions {
 public:
  /// The salt shared with the backend, from the build's TARSEL_SAND_HASH. Never to be logged.
  static std::string SAND_HASH;

  /// `uri` with the signature of `body` as its whole query.
  static std::string Encrpt(const std::string& uri, const std::string& body);
  static std::string MD5EncrptWithSand(const std::string& body);
  static std::string PelkCalculateMD5Hash(const std::string& input);
  static std::vector<std::uint8_t> GetUtfBytes(const std::string& str);
};

}  // namespace tarsel
