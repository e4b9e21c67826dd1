/*
 * Declares the sound effects as one method per clip, each with its own fixed volume. Nearly all go
 * through PlaySound, which drops the request when the switch is off; the countdown checks the
 * switch itself because it must keep its source. Clips are loaded on creation and the saved switch
 * is read on start. Each source taken from the pool is in either the ready or the busy container.
 */
#pragma once

#include <deque>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/audio/AudioSource.h"

namespace tarsel {

/// The sound effects, played through a pool of sources. Silent until it has started.
class SoundManager : public MonoSingleton<SoundManager> {
 public:
  bool IsSound() const { return isSound; }
  /// Flips and saves the switch. Clips that are playing play on.
  void ToggleSound();

  void PlayBlockClear() { PlaySound(blockClear, 1); }
  void PlayStreak2() { PlaySound(blockStreak2, 0.81f); }
  void PlayStreak3() { PlaySound(blockStreak3, 0.81f); }
  void PlayStreak4() { PlaySound(blockStreak4, 0.9f); }
  void PlayStreak5() { PlaySound(blockStreak5, 0.9f); }
  void PlayStreak6() { PlaySound(blockStreak6, 0.9f); }
  void PlayButtonClick() { PlaySound(buttonClick, 0.94f); }
  void PlayCancelDrag() { PlaySound(cancelDrag, 1); }
  void PlayNewBest() { PlaySound(newBest, 1); }
  void PlayDropOnce() { PlaySound(dropOnce, 1.08f); }
  void PlayDropThreeTimes() { PlaySound(dropThreeTimes, 1.08f); }
  void PlayGameFail() { PlaySound(gameFail, 0.3f); }
  void PlayGameResult() { PlaySound(gameResult, 1); }
  void PlayChallengeReached() { PlaySound(challengeReached, 1); }
  // Volumes above 1 are passed on as they are; nothing here clamps them.
  void PlayScorePlus() { PlaySound(plusScore, 1.5f); }
  void PlayBoxLand() { PlaySound(boxLand, 1); }
  void PlayBoxOpen() { PlaySound(boxOpen, 1); }
  void PlayTempPlace() { PlaySound(tempPlace, 1); }
  void PlayRankFinishAward() { PlaySound(getRankAward, 1); }
  void PlayRankFinishEnd() { PlaySound(finishRank, 1); }
  void PlayQuestWin() { PlaySound(questWin, 1); }
  /// The clip for a reward of `count` items.
  void PlayTinyBoxOpen(int count);

  /// Loops until it is stopped.
  void PlayCountDown();
  // Does nothing when no countdown is running, so it may be called at any time.
  void StopCountDown();

  // Checks the switch; Instance_PlaySound doesn't, so callers should come through here.
  void PlaySound(const AudioClip& audioClip, float volume);

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void Instance_PlaySound(const AudioClip& clip, float volume);
  AudioSource* Instance_PlayLoopSound(const AudioClip& clip, float volume);
  // The returned source is already listed as busy, so the caller must start it before the next
  // Update, or it goes back to the ready queue.
  AudioSource* TakeSource(float volume);

  AudioClip blockClear;
  AudioClip blockStreak2;
  AudioClip blockStreak3;
  AudioClip blockStreak4;
  AudioClip blockStreak5;
  AudioClip blockStreak6;
  AudioClip buttonClick;
  AudioClip cancelDrag;
  AudioClip dropOnce;
  AudioClip dropThreeTimes;
  AudioClip gameFail;
  AudioClip gameResult;
  AudioClip challengeReached;
  AudioClip newBest;
  AudioClip plusScore;
  AudioClip boxOpen;
  AudioClip boxLand;
  AudioClip tempPlace;
  AudioClip countDown;
  // Indexed by item count minus one.
  std::vector<AudioClip> tinyboxOpen;
  AudioClip getRankAward;
  AudioClip finishRank;
  AudioClip questWin;
  // False until Start has read the saved value.
  bool isSound = false;
  // Null unless a countdown was started and not yet stopped.
  Ref<AudioSource> countDownSource;
  // Taken from the front and returned at the back.
  std::deque<Ref<AudioSource>> readyAudioSources;
  std::vector<Ref<AudioSource>> busyAudioSources;
};

}  // namespace tarsel
