/*
 * Implements the settings that need more than a fixed key and a plain type: an enumeration saved
 * as its number, and flags whose key is built from a prefix.
 */
#include "core/store/CommonDataManager.h"

namespace tarsel {
namespace {

constexpr const char* kDifficultyModeKey = "difficulty_mode";
constexpr const char* kLtvSpecPrefix = "ltv_spec_";

}  // namespace

ConfigType CommonDataManager::DifficultyMode() const {
  // Falls back to vesty99, saved as 2, when no mode is stored.
  return static_cast<ConfigType>(
      KeldraHelper::GetValue(kDifficultyModeKey, static_cast<int>(ConfigType::vesty99)));
}

void CommonDataManager::SetDifficultyMode(ConfigType value) {
  KeldraHelper::SetValue(kDifficultyModeKey, static_cast<int>(value));
}

bool CommonDataManager::HasTrackedLtvSpec(const std::string& specKey) const {
  return KeldraHelper::GetValue(kLtvSpecPrefix + specKey, false);
}

void CommonDataManager::SetTrackedLtcSpec(const std::string& specKey, bool value) {
  KeldraHelper::SetValue(kLtvSpecPrefix + specKey, value);
}

}  // namespace tarsel
