/*
 * Reads the saved vibration switch once on construction, on by default, then answers from memory
 * and writes each toggle back to the store under the same key.
 */
#include "core/audio/VibrationManager.h"

#include "core/store/KeldraHelper.h"
#include "platform/host/Host.h"

namespace tarsel {
namespace {

constexpr char kSwitchKey[] = "is_vibration";

}  // namespace

VibrationManager::VibrationManager() : isVibration(KeldraHelper::GetValue(kSwitchKey, true)) {}

void VibrationManager::ToggleVibration() {
  isVibration = !isVibration;
  KeldraHelper::SetValue(kSwitchKey, isVibration);
}

void VibrationManager::VibratePeek() const {
  if (isVibration) Host::Current().Vibrate();
}

}  // namespace tarsel
