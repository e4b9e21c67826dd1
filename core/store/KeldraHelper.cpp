/*
 * Turns typed reads and writes into the calls of PreferenceStore. The Write and Read overloads
 * must mirror each other, since each type has one stored form: bool goes through int, while
 * std::int64_t and double go through text. SetValue writes first and then calls SaveToDisk, which
 * limits how often the store is flushed.
 */
#include "core/store/KeldraHelper.h"

#include <fmt/core.h>

#include "core/utils/ParseNumber.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"
#include "platform/store/PreferenceStore.h"

namespace tarsel {
namespace {

PreferenceStore& Store() { return PreferenceStore::Instance(); }

template <class Number>
Number ReadNumberText(const std::string& name, Number defaultValue) {
  // Tested first, so that an absent entry gives the default quietly and only an unreadable one is
  // logged.
  if (!Store().HasKey(name)) return defaultValue;
  const auto number = ParseNumber<Number>(Store().GetString(name));
  if (!number) Log::Error("The saved entry {} is not a number; using {}", name, defaultValue);
  return number.value_or(defaultValue);
}

}  // namespace

bool KeldraHelper::HasKey(const std::string& key, const std::string& key_tag) {
  return Store().HasKey(GetCurrenLevelKey(key, key_tag));
}

void KeldraHelper::DeleteKey(const std::string& key, const std::string& key_tag) {
  Store().DeleteKey(GetCurrenLevelKey(key, key_tag));
}

void KeldraHelper::SaveToDisk(bool force) {
  // After a flush at 10.0, a call at 10.8 is skipped and one at 11.2 goes through. A skipped call
  // schedules nothing; the value waits for a later flush.
  if (!force && Time::Now() - saveTime <= SAVE_TIME_INTERVAL) return;
  Store().Flush();
  // A forced flush leaves the throttle's clock alone.
  if (!force) saveTime = Time::Now();
}

std::string KeldraHelper::GetCurrenLevelKey(const std::string& key, const std::string& key_tag) {
  return key_tag + "/" + key;
}

void KeldraHelper::Write(const std::string& name, int value) { Store().SetInt(name, value); }

void KeldraHelper::Write(const std::string& name, bool value) { Write(name, value ? 1 : 0); }

void KeldraHelper::Write(const std::string& name, float value) { Store().SetFloat(name, value); }

void KeldraHelper::Write(const std::string& name, std::string value) {
  Store().SetString(name, std::move(value));
}

void KeldraHelper::Write(const std::string& name, std::int64_t value) {
  Write(name, std::to_string(value));
}

void KeldraHelper::Write(const std::string& name, double value) {
  // Keeps 15 significant digits, so 0.30000000000000004 is saved as "0.3".
  Write(name, fmt::format("{:.15G}", value));
}

int KeldraHelper::Read(const std::string& name, int defaultValue) {
  return Store().GetInt(name, defaultValue);
}

bool KeldraHelper::Read(const std::string& name, bool defaultValue) {
  // Only 1 counts as true; a stored 2 reads as false.
  return Read(name, defaultValue ? 1 : 0) == 1;
}

float KeldraHelper::Read(const std::string& name, float defaultValue) {
  return Store().GetFloat(name, defaultValue);
}

std::string KeldraHelper::Read(const std::string& name, const std::string& defaultValue) {
  return Store().GetString(name, defaultValue);
}

std::int64_t KeldraHelper::Read(const std::string& name, std::int64_t defaultValue) {
  return ReadNumberText(name, defaultValue);
}

double KeldraHelper::Read(const std::string& name, double defaultValue) {
  return ReadNumberText(name, defaultValue);
}

}  // namespace tarsel
