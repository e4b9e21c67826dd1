/*
 * Plays WAV files through SDL_mixer and numbers each request with a new voice. Play loads a path
 * once into clips_, takes a free channel and notes the voice in voices_, where Stop looks it up.
 * If the device did not open, isOpen_ keeps both away from SDL_mixer.
 */
#include "platform/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/resources/Resources.h"

namespace tarsel {

Mixer::Mixer() {
  constexpr int kSampleRate = 44100;
  constexpr int kBufferSamples = 1024;
  isOpen_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
  if (isOpen_) {
    Mix_AllocateChannels(kChannels);
  } else {
    Log::Info("No sound device; playing silently ({})", SDL_GetError());
  }
}

Mixer::~Mixer() {
  if (!isOpen_) return;
  for (const auto& [path, clip] : clips_) Mix_FreeChunk(clip);
  Mix_CloseAudio();
}

Mix_Chunk* Mixer::Clip(const std::string& path) {
  const auto [entry, isNew] = clips_.try_emplace(path);
  if (isNew) {
    if (const auto file = Resources::FindFile(path, ".wav")) {
      entry->second = Mix_LoadWAV(file->c_str());
    }
    // The null entry stays in the map, so a sound that fails is logged once and not tried again.
    if (!entry->second) Log::Error("Cannot play {}", path);
  }
  return entry->second;
}

int Mixer::Play(const std::string& path, float volume, bool loop) {
  // Counts even when nothing sounds, so voices start at 1 and never match the 0 of an unused
  // channel.
  ++lastVoice_;
  Mix_Chunk* clip = isOpen_ ? Clip(path) : nullptr;
  const int channel = clip ? Mix_GroupAvailable(-1) : -1;
  if (channel >= 0) {
    Mix_Volume(channel, static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, clip, loop ? -1 : 0);
    voices_.at(channel) = lastVoice_;
  }
  return lastVoice_;
}

void Mixer::Stop(int voice) {
  for (int channel = 0; isOpen_ && channel < kChannels; ++channel) {
    // A channel that was reused holds a newer voice, so stopping the old one leaves it alone.
    if (voices_.at(channel) == voice) Mix_HaltChannel(channel);
  }
}

}  // namespace tarsel
