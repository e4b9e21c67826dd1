#include "backend/device/DeviceCommonInfoAndroid.h"

#include "platform/base/Log.h"
#include "platform/java/JavaPlayer.h"

namespace tarsel {

void DeviceCommonInfoAndroid::StartFetch(PelkDeviceFetchResult resultHanlder) {
  Log::Info("PelkDeviceInfo will start fetch device id");
  const bool started = JavaPlayer::RequestAdvertisingIdentifier(
      [this, resultHanlder](const std::string& identifier, bool, const std::string&) {
        Log::Info("PelkDeviceInfo did fetch device id {}", identifier);
        advertiseId = identifier;
        if (resultHanlder) resultHanlder(true);
      });
  if (!started && resultHanlder) resultHanlder(false);
}

}  // namespace tarsel
