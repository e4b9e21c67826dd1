#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "platform/audio/Mixer.h"
#include "platform/host/Application.h"
#include "platform/host/Host.h"
#include "platform/render/Renderer.h"

struct SDL_Window;
typedef struct _SDL_Haptic SDL_Haptic;  // NOLINT: SDL's own name for it
union SDL_Event;

namespace tarsel {

/// The real machine: a window, the mouse or a touch screen, sound and the wall clock.
class SdlHost final : public Host {
 public:
  /// Throws when there is no display.
  explicit SdlHost(ApplicationOptions options);
  ~SdlHost() override;

  /// Runs frames until the player quits.
  void Run();
  /// Handles the window's events and runs a frame; false once the player has quit.
  bool Step(float seconds);
  /// Shows the scene, unless it looks as it did; says whether it was drawn.
  bool Draw();
  /// In pixels.
  Vec2 WindowSize() const;

  std::int64_t UtcNowMillis() const override;
  double UtcNowExactMillis() const override;
  int UtcOffsetSeconds(std::int64_t utcMillis) const override;
  std::uint32_t NextRandomSeed() override;
  std::filesystem::path DataFolder() const override;
  bool IsDevelopmentBuild() const override { return options_.developmentBuild; }
  Vec2 ScreenSize() const override { return screenSize_; }
  int PlaySound(const std::string& path, float volume, bool loop) override;
  void StopSound(int voice) override { mixer_->Stop(voice); }
  void Vibrate() override;
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
  void SetTextInput(bool enabled) override;

 private:
  bool OpenWebLink(const std::string& url) override;
  void OpenWindow();
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void SetBackground(bool inBackground);
  Viewport CurrentViewport() const;
  Vec2 ToScreen(int windowX, int windowY) const;

  ApplicationOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* target_ = nullptr;
  std::optional<SDL_Haptic*> haptic_;  // looked for at the first vibration
  std::optional<Renderer> renderer_;
  std::optional<Mixer> mixer_;
  Vec2 screenSize_;
  DrawList shown_;
  DrawList next_;
  bool needsRedraw_ = true;
  bool inBackground_ = false;
  bool quit_ = false;
};

}  // namespace tarsel
