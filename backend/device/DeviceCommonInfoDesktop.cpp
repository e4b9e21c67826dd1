#include "backend/device/DeviceCommonInfoDesktop.h"

#include <fmt/format.h>
#include <random>

#include "platform/host/Host.h"
#include "platform/host/SystemInfo.h"
#include "platform/store/PreferenceStore.h"

namespace tarsel {
namespace {

constexpr const char* kInstallIdKey = "device_install_id";

}  // namespace

void DeviceCommonInfoDesktop::StartFetch(PelkDeviceFetchResult resultHanlder) {
  if (resultHanlder) resultHanlder(false);
}

std::string DeviceCommonInfoDesktop::CountryCode() { return SystemInfo::CountryCode(); }

int DeviceCommonInfoDesktop::TimeZone() {
  const Host& host = Host::Current();
  return host.UtcOffsetSeconds(host.UtcNowMillis());
}

std::string DeviceCommonInfoDesktop::DeviceId() {
  PreferenceStore& store = PreferenceStore::Instance();
  std::string id = store.GetString(kInstallIdKey);
  if (id.empty()) {
    // Not the game's generator: its seed is too short to keep installations apart.
    std::random_device random;
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    store.SetString(kInstallIdKey, id);
    store.Flush();
  }
  return id;
}

std::string DeviceCommonInfoDesktop::DeviceModel() { return SystemInfo::Model(); }

std::string DeviceCommonInfoDesktop::OSTypeVersion() { return SystemInfo::OperatingSystem(); }

}  // namespace tarsel
