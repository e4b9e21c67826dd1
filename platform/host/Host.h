#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/base/Math.h"

namespace tarsel {

/// Everything the game asks of the machine. One host is current for as long as it lives.
class Host {
 public:
  Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  virtual ~Host();

  /// Throws when there is none.
  static Host& Current();

  /// Milliseconds since 1970-01-01 UTC.
  virtual std::int64_t UtcNowMillis() const = 0;
  /// The same with the part of a millisecond that has passed, for what must round rather than cut.
  virtual double UtcNowExactMillis() const { return static_cast<double>(UtcNowMillis()); }
  /// Local time minus UTC at that moment.
  virtual int UtcOffsetSeconds(std::int64_t utcMillis) const = 0;
  /// A different seed at every call.
  virtual std::uint32_t NextRandomSeed() = 0;

  virtual std::filesystem::path DataFolder() const = 0;
  virtual bool IsDevelopmentBuild() const = 0;
  std::string AppVersion() const;

  /// The logical screen: 1080 wide, 1920 to 2400 high.
  virtual Vec2 ScreenSize() const = 0;
  virtual Rect SafeArea() const { return Rect::Between({}, ScreenSize()); }

  /// Plays the sound at a resource path; `volume` is 0 to 1. Returns a voice for `StopSound`.
  virtual int PlaySound(const std::string& path, float volume, bool loop) = 0;
  virtual void StopSound(int voice) = 0;
  /// One short vibration.
  virtual void Vibrate() = 0;

  /// Opens an http or https link in the browser; anything else is refused with false.
  bool OpenUrl(const std::string& url);
  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  /// Switches typing, and the on-screen keyboard where there is one, on or off.
  virtual void SetTextInput(bool enabled) = 0;

 protected:
  virtual bool OpenWebLink(const std::string& url) = 0;
};

}  // namespace tarsel
