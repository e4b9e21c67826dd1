#include "backend/device/PelkDeviceCommonInfoFetcher.h"

#include "backend/device/DeviceCommonInfoAndroid.h"
#include "backend/device/DeviceCommonInfoDesktop.h"

namespace tarsel {

IDeviceCommonInfo& PelkDeviceCommonInfoFetcher::commonInfo() {
  static IDeviceCommonInfo* const info = []() -> IDeviceCommonInfo* {
    if (JavaRuntime::IsAvailable()) return new DeviceCommonInfoAndroid();
    return new DeviceCommonInfoDesktop();
  }();
  return *info;
}

}  // namespace tarsel
