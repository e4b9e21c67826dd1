#pragma once

#include "backend/config/PelkRemoteConfig.h"
#include "backend/device/PelkDeviceCommonInfoFetcher.h"
#include "backend/request/PelkAPI.h"
#include "backend/user/PelkUser.h"
#include "backend/user/UserRoute.h"

namespace tarsel {

struct LoginAPIOperation : PelkAPIOperation {
  LoginAPIOperation() : PelkAPIOperation{"POST", UserRoute("/user/")} {}
};

struct LoginInputUserInfo {
  NullableString name() const;
  std::string country_code() const { return PelkDeviceCommonInfoFetcher::CountryCode(); }
  int timezone() const { return PelkDeviceCommonInfoFetcher::TimeZone(); }

  NullableString category;
  NullableString media_source;
  NullableString af_channel;
  NullableString campaign_id;
  NullableString ut;
  NullableString custom_group;
};
BOOST_DESCRIBE_STRUCT(LoginInputUserInfo, (),
                      (name, country_code, timezone, category, media_source, af_channel,
                       campaign_id, ut, custom_group))

struct LoginInputDeviceInfo {
  using Device = PelkDeviceCommonInfoFetcher;

  std::string device_id() const { return Device::DeviceId(); }
  std::string advertise_id() const { return Device::AdvertiseId(); }
  std::string localizedModel() const { return Device::LocalizedModel(); }
  std::string device_model() const { return Device::DeviceModel(); }
  std::string os_TypeVersion() const { return Device::OSTypeVersion(); }
  std::string needWuPower() const { return Device::IsDeviceOutOfControl() ? "YES" : "NO"; }
  std::string platform() const { return Device::Platform(); }

  NullableString message_name;
};
BOOST_DESCRIBE_STRUCT(LoginInputDeviceInfo, (),
                      (device_id, advertise_id, localizedModel, device_model, os_TypeVersion,
                       needWuPower, platform, message_name))

struct LoginInputCommonInfo {
  using Device = PelkDeviceCommonInfoFetcher;

  std::string country_code() const { return Device::CountryCode(); }
  std::string device_id() const { return Device::DeviceId(); }
  std::string device_model() const { return Device::DeviceModel(); }
  std::string network_type() const;
  std::string network_config() const { return Device::NewtworkConfig(); }
  std::string carrier() const { return Device::Carrier(); }
  std::string os_TypeVersion() const { return Device::OSTypeVersion(); }
};
BOOST_DESCRIBE_STRUCT(LoginInputCommonInfo, (),
                      (country_code, device_id, device_model, network_type, network_config, carrier,
                       os_TypeVersion))

struct LoginAPInput : PelkAPIInput {
  std::string action = "sign_in";
  LoginInputUserInfo user;
  LoginInputDeviceInfo device_info;
  LoginInputCommonInfo login_info;
};
BOOST_DESCRIBE_STRUCT(LoginAPInput, (PelkAPIInput), (action, user, device_info, login_info))

struct LoginAPOutput {
  std::optional<PelkUser> user;
  std::optional<PelkRemoteConfig> remote_config;
  std::int64_t utc_time = 0;
};
BOOST_DESCRIBE_STRUCT(LoginAPOutput, (), (user, remote_config, utc_time))

}  // namespace tarsel
