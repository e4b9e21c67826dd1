#include "backend/request/NetworkExtensions.h"

#include "platform/net/Md5.h"
#include "platform/net/Uri.h"

namespace tarsel {

std::string NetworkExtensions::SAND_HASH = TARSEL_SAND_HASH;

std::string NetworkExtensions::Encrpt(const std::string& uri, const std::string& body) {
  return WithoutQuery(uri) + "?accesskey=" + MD5EncrptWithSand(body);
}

std::string NetworkExtensions::MD5EncrptWithSand(const std::string& body) {
  return PelkCalculateMD5Hash(body + SAND_HASH);
}

std::string NetworkExtensions::PelkCalculateMD5Hash(const std::string& input) {
  return Md5Hex(GetUtfBytes(input));
}

std::vector<std::uint8_t> NetworkExtensions::GetUtfBytes(const std::string& str) {
  return {str.begin(), str.end()};
}

}  // namespace tarsel
