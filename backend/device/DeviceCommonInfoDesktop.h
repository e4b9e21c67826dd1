#pragma once

#include "backend/device/IDeviceCommonInfo.h"

namespace tarsel {

/// A machine without a Java side: it has no advertising identifier and no mobile network.
class DeviceCommonInfoDesktop final : public IDeviceCommonInfo {
 public:
  void StartFetch(PelkDeviceFetchResult resultHanlder) override;
  std::string CountryCode() override;
  /// Seconds east of UTC.
  int TimeZone() override;
  /// A random id, made once per installation.
  std::string DeviceId() override;
  std::string AdvertiseId() override { return {}; }
  std::string DeviceModel() override;
  std::string OSTypeVersion() override;
  std::string Carrier() override { return {}; }
  std::string DeviceSavedUserName() override { return {}; }
  std::string IsVPN() override { return {}; }
  std::string MCCMNC() override { return {}; }
};

}  // namespace tarsel
