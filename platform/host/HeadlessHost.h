#pragma once

#include <vector>

#include "platform/host/Host.h"

namespace tarsel {

/// A host without devices: frames run as fast as they can on a virtual clock, and what would reach
/// the player is recorded. The same settings and touches give the same game.
class HeadlessHost final : public Host {
 public:
  static constexpr float kFrameSeconds = 1.f / 60;

  // Settings. The clock and the zone may be changed at any time.
  double utcMillis = 1'718'445'600'000;  ///< 2024-06-15 10:00:00
  int utcOffsetSeconds = 0;
  std::uint32_t seed = 1;
  std::filesystem::path dataFolder;
  bool developmentBuild = false;
  Vec2 screenSize{1080, 1920};

  // Recordings.
  std::vector<std::string> sounds;  ///< resource paths, in the order played
  std::vector<std::string> openedUrls;
  int vibrations = 0;
  std::string clipboard;

  /// Advances the clock and runs one frame.
  void Step(float seconds = kFrameSeconds);
  /// Draws the screen into a PNG file, `scale` pixels to the unit.
  void SaveScreenshot(const std::filesystem::path& file, float scale = 1) const;

  std::int64_t UtcNowMillis() const override { return static_cast<std::int64_t>(utcMillis); }
  double UtcNowExactMillis() const override { return utcMillis; }
  int UtcOffsetSeconds(std::int64_t) const override { return utcOffsetSeconds; }
  std::uint32_t NextRandomSeed() override { return seed * 7919 + seedsGiven_++; }
  std::filesystem::path DataFolder() const override { return dataFolder; }
  bool IsDevelopmentBuild() const override { return developmentBuild; }
  Vec2 ScreenSize() const override { return screenSize; }
  int PlaySound(const std::string& path, float volume, bool loop) override;
  void StopSound(int) override {}
  void Vibrate() override { ++vibrations; }
  std::string Clipboard() const override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  void SetTextInput(bool) override {}

 private:
  bool OpenWebLink(const std::string& url) override;

  std::uint32_t seedsGiven_ = 0;
};

}  // namespace tarsel
