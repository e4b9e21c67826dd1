#include "backend/device/PelkDeviceCommonInfoFetcher.h"

#include "backend/device/DeviceCommonInfoDesktop.h"

namespace tarsel {

IDeviceCommonInfo& PelkDeviceCommonInfoFetcher::commonInfo() {
  static IDeviceCommonInfo* const info = new DeviceCommonInfoDesktop();
  return *info;
}

}  // namespace tarsel
