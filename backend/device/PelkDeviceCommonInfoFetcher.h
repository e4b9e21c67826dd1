#pragma once

#include "backend/device/IDeviceCommonInfo.h"

namespace tarsel {

/// The one way to the device's description: the phone's where there is a Java side, else the
/// desktop's.
class PelkDeviceCommonInfoFetcher {
 public:
  static void StartFetch(PelkDeviceFetchResult resultHanlder) {
    commonInfo().StartFetch(std::move(resultHanlder));
  }
  static std::string CountryCode() { return commonInfo().CountryCode(); }
  static int TimeZone() { return commonInfo().TimeZone(); }
  static std::string DeviceId() { return commonInfo().DeviceId(); }
  static std::string AdvertiseId() { return commonInfo().AdvertiseId(); }
  static std::string OriginalDeviceId() { return commonInfo().OriginalDeviceId(); }
  static std::string OriginalAdvertiseId() { return commonInfo().OriginalAdvertiseId(); }
  static std::string LocalizedModel() { return commonInfo().LocalizedModel(); }
  static std::string DeviceModel() { return commonInfo().DeviceModel(); }
  static std::string OSTypeVersion() { return commonInfo().OSTypeVersion(); }
  static bool IsDeviceOutOfControl() { return commonInfo().IsDeviceOutOfControl(); }
  static std::string Platform() { return commonInfo().Platform(); }
  static std::string NewtworkConfig() { return commonInfo().NewtworkConfig(); }
  static std::string Carrier() { return commonInfo().Carrier(); }
  static std::string DeviceSavedUserName() { return commonInfo().DeviceSavedUserName(); }
  static std::string LocalLanguageCode() { return commonInfo().LocalLanguageCode(); }
  static void DeleteUserFromDevice() { commonInfo().DeleteUserFromDevice(); }
  static std::string IsVPN() { return commonInfo().IsVPN(); }
  static std::string MCCMNC() { return commonInfo().MCCMNC(); }

 private:
  static IDeviceCommonInfo& commonInfo();
};

}  // namespace tarsel
