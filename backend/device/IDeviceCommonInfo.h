#pragma once

#include <functional>
#include <string>

namespace tarsel {

using PelkDeviceFetchResult = std::function<void(bool success)>;

/// Describes the device to the backend. The answers given here are the same on every platform.
class IDeviceCommonInfo {
 public:
  virtual ~IDeviceCommonInfo() = default;

  /// Fetches the advertising identifier and reports on the main thread; at once, with false, when
  /// the fetch cannot start.
  virtual void StartFetch(PelkDeviceFetchResult resultHanlder) = 0;
  virtual std::string CountryCode() = 0;
  virtual int TimeZone() = 0;
  virtual std::string DeviceId() = 0;
  /// Empty until a fetch has delivered it.
  virtual std::string AdvertiseId() = 0;
  virtual std::string OriginalDeviceId() { return DeviceId(); }
  virtual std::string OriginalAdvertiseId() { return AdvertiseId(); }
  virtual std::string LocalizedModel() { return {}; }
  virtual std::string DeviceModel() = 0;
  virtual std::string OSTypeVersion() = 0;
  virtual bool IsDeviceOutOfControl() { return false; }
  virtual std::string Platform() { return "Android"; }
  virtual std::string NewtworkConfig() { return {}; }
  virtual std::string Carrier() = 0;
  virtual std::string DeviceSavedUserName() = 0;
  virtual std::string LocalLanguageCode() { return "CN"; }
  virtual void DeleteUserFromDevice() {}
  virtual std::string IsVPN() = 0;
  /// The mobile country and network codes.
  virtual std::string MCCMNC() = 0;
};

}  // namespace tarsel
