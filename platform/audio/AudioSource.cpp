/*
 * Starts sounds through the current Host and tells from the unscaled clock alone whether one is
 * still playing. Load takes a clip's length from its WAV header, Play turns that into endTime_,
 * and IsPlaying compares it with now.
 */
#include "platform/audio/AudioSource.h"

#include <cstdint>
#include <fstream>
#include <limits>

#include "platform/host/Host.h"
#include "platform/resources/Resources.h"

namespace tarsel {
namespace {

/// Our sounds are plain PCM behind the 44-byte header, which holds the bytes per second.
double WavSeconds(const std::filesystem::path& file) {
  constexpr int kByteRateOffset = 28;
  constexpr double kHeaderSize = 44;
  std::ifstream stream(file, std::ios::binary);
  stream.seekg(kByteRateOffset);
  std::uint32_t byteRate = 0;
  for (int shift = 0; shift < 32; shift += 8) byteRate |= (stream.get() & 0xFFu) << shift;
  if (!stream || byteRate == 0) throw std::runtime_error("unreadable sound " + file.string());
  // At 88200 bytes per second, a file of 176444 bytes gives 176400 / 88200 = 2 seconds.
  return (static_cast<double>(std::filesystem::file_size(file)) - kHeaderSize) / byteRate;
}

}  // namespace

TARSEL_COMPONENT(AudioSource);

AudioClip AudioClip::Load(std::string_view path) {
  AudioClip clip;
  clip.path_ = path;
  const auto file = Resources::FindFile(path, ".wav");
  if (!file) throw std::runtime_error("missing sound " + clip.path_);
  clip.length_ = WavSeconds(*file);
  return clip;
}

// The returned voice is dropped, so Stop cannot end these sounds. Volumes multiply: 0.5 on a
// source at 0.5 plays at 0.25.
void AudioSource::PlayOneShot(const AudioClip& clip, float volume) {
  if (clip) Host::Current().PlaySound(clip.Path(), volume * volume_, false);
}

void AudioSource::Play(const AudioClip& clip, bool loop) {
  Stop();
  if (clip) voice_ = Host::Current().PlaySound(clip.Path(), volume_, loop);
  // For an empty clip, voice_ stays unset after Stop, so IsPlaying is false whatever endTime_
  // holds.
  endTime_ = loop ? std::numeric_limits<double>::infinity() : Time::UnscaledNow() + clip.Length();
}

bool AudioSource::IsPlaying() const { return voice_ && Time::UnscaledNow() < endTime_; }

void AudioSource::Stop() {
  if (voice_) Host::Current().StopSound(*voice_);
  voice_.reset();
}

}  // namespace tarsel
