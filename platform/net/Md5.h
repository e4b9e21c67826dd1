#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tarsel {

/// The MD5 digest as 32 lowercase hexadecimal digits.
std::string Md5Hex(std::span<const std::uint8_t> bytes);

}  // namespace tarsel
