#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace tarsel {

/// A packaged sound; empty by default.
class AudioClip {
 public:
  /// "Sounds/click". Throws when it is missing.
  static AudioClip Load(std::string_view path);

  explicit operator bool() const { return !path_.empty(); }
  const std::string& Path() const { return path_; }
  /// In seconds.
  double Length() const { return length_; }

 private:
  std::string path_;
  double length_ = 0;
};

/// Plays clips. Empty clips are ignored, and volumes run from 0 to 1.
class AudioSource final : public Component {
 public:
  /// Plays over whatever is sounding.
  void PlayOneShot(const AudioClip& clip, float volume = 1);
  /// Plays in place of the clip that `Play` started before.
  void Play(const AudioClip& clip, bool loop = false);
  void Stop();
  /// The clip that `Play` started is still sounding.
  bool IsPlaying() const;

  void SetVolume(float volume) { volume_ = Clamp01(volume); }

 private:
  void OnDisable() override { Stop(); }
  bool NeedsFrames() const override { return false; }

  std::optional<int> voice_;
  double endTime_ = 0;  // unscaled
  float volume_ = 1;
};

}  // namespace tarsel
