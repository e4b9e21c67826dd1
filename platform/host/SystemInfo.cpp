#include "platform/host/SystemInfo.h"

#include <sys/utsname.h>
#include <cstdlib>
#include <fstream>
#include <string_view>

namespace tarsel {
namespace {

utsname Kernel() {
  utsname names{};
  uname(&names);
  return names;
}

std::string_view LocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return value;
  }
  return {};
}

}  // namespace

std::string SystemInfo::CountryCode() {
  // language_TERRITORY.codeset@modifier
  const std::string_view locale = LocaleName().substr(0, LocaleName().find_first_of(".@"));
  const size_t separator = locale.find('_');
  return separator == locale.npos ? "" : std::string(locale.substr(separator + 1));
}

std::string SystemInfo::Model() {
  std::string product;
  std::ifstream file("/sys/class/dmi/id/product_name");
  std::getline(file, product);
  return product.empty() ? Kernel().machine : product;
}

std::string SystemInfo::OperatingSystem() {
  const utsname kernel = Kernel();
  return std::string(kernel.sysname) + " " + kernel.release;
}

}  // namespace tarsel
