#include "platform/audio/AudioSource.h"

#include "platform/host/Host.h"
#include "platform/resources/Resources.h"

namespace tarsel {

TARSEL_COMPONENT(AudioSource);

AudioClip AudioClip::Load(std::string_view path) {
  AudioClip clip;
  clip.path_ = path;
  if (!Resources::FindFile(path, ".wav")) throw std::runtime_error("missing sound " + clip.path_);
  return clip;
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) {
  if (clip) Host::Current().PlaySound(clip.Path(), volume * volume_, false);
}

void AudioSource::Play(const AudioClip& clip, bool loop) {
  Stop();
  if (clip) voice_ = Host::Current().PlaySound(clip.Path(), volume_, loop);
}

void AudioSource::Stop() {
  if (voice_) Host::Current().StopSound(*voice_);
  voice_.reset();
}

}  // namespace tarsel
