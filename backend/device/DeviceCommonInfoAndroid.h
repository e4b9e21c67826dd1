#pragma once

#include "backend/device/IDeviceCommonInfo.h"
#include "platform/java/JavaObject.h"

namespace tarsel {

/// Asks the Java device bridge anew at every question. It must outlive its fetches.
class DeviceCommonInfoAndroid final : public IDeviceCommonInfo {
 public:
  static constexpr const char* androidDeviceInfoBridgeClassName =
      "com.bridge.kovel.nativebridge.DeviceInfoBridge";

  void StartFetch(PelkDeviceFetchResult resultHanlder) override;
  std::string CountryCode() override { return Ask("CountryCode"); }
  int TimeZone() override { return _javaObject.Call<int>("TimeZone"); }
  std::string DeviceId() override { return Ask("DeviceId"); }
  std::string AdvertiseId() override { return advertiseId; }
  std::string DeviceModel() override { return Ask("DeviceModel"); }
  std::string OSTypeVersion() override { return Ask("OSTypeVersion"); }
  std::string Carrier() override { return Ask("Carrier"); }
  std::string DeviceSavedUserName() override { return Ask("DeviceSavedUserName"); }
  std::string IsVPN() override { return Ask("checkForVPNConnectivity"); }
  std::string MCCMNC() override { return Ask("CurrentNetworkMCCInfo"); }

 private:
  std::string Ask(const char* method) const { return _javaObject.Call<std::string>(method); }

  std::string advertiseId;
  JavaObject _javaObject = JavaClass(androidDeviceInfoBridgeClassName).New();
};

}  // namespace tarsel
