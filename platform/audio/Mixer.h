#pragma once

#include <array>
#include <map>
#include <string>

struct Mix_Chunk;

namespace tarsel {

/// The sound device. Without one, every operation does nothing.
class Mixer {
 public:
  Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  /// Returns a voice for `Stop`.
  int Play(const std::string& path, float volume, bool loop);
  void Stop(int voice);

 private:
  static constexpr int kChannels = 24;

  Mix_Chunk* Clip(const std::string& path);

  bool isOpen_ = false;
  std::map<std::string, Mix_Chunk*> clips_;
  std::array<int, kChannels> voices_{};  // the voice last started on each channel
  int lastVoice_ = 0;
};

}  // namespace tarsel
