#pragma once

#include <string>

#include "platform/audio/AudioSource.h"

namespace tarsel {

/// A clip together with the way to play it.
struct Sound {
  Ref<AudioSource> AudioSourceComponent;
  std::string Name;
  AudioClip Clip;
  float Volume = 1;
  float Pitch = 1;
  bool Loop = false;
};

}  // namespace tarsel
