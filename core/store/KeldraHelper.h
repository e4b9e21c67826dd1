#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

namespace tarsel {

/// The typed gateway to the preference store. An entry is named "<key_tag>/<key>". The types are
/// int, bool, float, std::string, std::int64_t and double; the last two are stored as text.
class KeldraHelper {
 public:
  /// Seconds of game time between two throttled flushes.
  static constexpr float SAVE_TIME_INTERVAL = 1;

  /// Also asks for a throttled flush.
  template <class T>
  static void SetValue(const std::string& key, const T& value, const std::string& key_tag = {}) {
    Write(GetCurrenLevelKey(key, key_tag), Stored<T>(value));
    SaveToDisk(false);
  }

  /// An entry that is absent or unreadable gives the default.
  template <class T>
  static auto GetValue(const std::string& key, const T& defaultValue,
                       const std::string& key_tag = {}) {
    return Read(GetCurrenLevelKey(key, key_tag), Stored<T>(defaultValue));
  }

  static bool HasKey(const std::string& key, const std::string& key_tag = {});
  static void DeleteKey(const std::string& key, const std::string& key_tag = {});
  /// Without `force`, a flush too soon after the last one is skipped.
  static void SaveToDisk(bool force);
  static std::string GetCurrenLevelKey(const std::string& key, const std::string& key_tag);

 private:
  // Keeps a string literal from being taken for a bool.
  template <class T>
  using Stored = std::conditional_t<std::is_arithmetic_v<T>, T, std::string>;

  static void Write(const std::string& name, int value);
  static void Write(const std::string& name, bool value);
  static void Write(const std::string& name, float value);
  static void Write(const std::string& name, std::string value);
  static void Write(const std::string& name, std::int64_t value);
  static void Write(const std::string& name, double value);

  static int Read(const std::string& name, int defaultValue);
  static bool Read(const std::string& name, bool defaultValue);
  static float Read(const std::string& name, float defaultValue);
  static std::string Read(const std::string& name, const std::string& defaultValue);
  static std::int64_t Read(const std::string& name, std::int64_t defaultValue);
  static double Read(const std::string& name, double defaultValue);

  static inline double saveTime = 0;
};

}  // namespace tarsel
