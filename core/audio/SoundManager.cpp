/*
 * Plays clips through audio sources that are reused instead of created for each sound. A request
 * takes a source from the ready queue, or adds one if the queue is empty, and moves it to the busy
 * list. The per-frame update returns sources that have stopped playing. The countdown loop is the
 * one sound whose source is remembered, since it has to be stopped by hand.
 */
#include "core/audio/SoundManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/store/KeldraHelper.h"

namespace tarsel {
namespace {

constexpr char kSwitchKey[] = "is_sound";
constexpr int kRewardClipCount = 3;

}  // namespace

TARSEL_COMPONENT(SoundManager);

void SoundManager::OnCreate() {
  blockClear = AudioClip::Load("Sounds/block_clear");
  blockStreak2 = AudioClip::Load("Sounds/block_streak_2");
  blockStreak3 = AudioClip::Load("Sounds/block_streak_3");
  blockStreak4 = AudioClip::Load("Sounds/block_streak_4");
  blockStreak5 = AudioClip::Load("Sounds/block_streak_5");
  blockStreak6 = AudioClip::Load("Sounds/block_streak_6");
  buttonClick = AudioClip::Load("Sounds/button_click");
  cancelDrag = AudioClip::Load("Sounds/cancel_drag");
  dropOnce = AudioClip::Load("Sounds/drop_once");
  dropThreeTimes = AudioClip::Load("Sounds/drop_three_times");
  gameFail = AudioClip::Load("Sounds/game_fail");
  gameResult = AudioClip::Load("Sounds/game_result");
  challengeReached = AudioClip::Load("Sounds/challenge_reached");
  newBest = AudioClip::Load("Sounds/new_best");
  plusScore = AudioClip::Load("Sounds/plus_score");
  boxOpen = AudioClip::Load("Sounds/box_open");
  boxLand = AudioClip::Load("Sounds/box_land");
  tempPlace = AudioClip::Load("Sounds/temp_place");
  countDown = AudioClip::Load("Sounds/count_down");
  for (int items = 1; items <= kRewardClipCount; ++items) {
    // Pushed in order of item count, so the clip for n items sits at index n - 1.
    tinyboxOpen.push_back(AudioClip::Load(fmt::format("Sounds/tinybox_open_{}", items)));
  }
  getRankAward = AudioClip::Load("Sounds/get_rank_award");
  finishRank = AudioClip::Load("Sounds/finish_rank");
  questWin = AudioClip::Load("Sounds/quest_win");
}

// Without a saved switch, sound is on.
void SoundManager::Start() { isSound = KeldraHelper::GetValue(kSwitchKey, true); }

void SoundManager::Update() {
  // While the switch is off, finished sources stay busy; they are collected once it is on again.
  if (!isSound) return;
  // Runs backwards so that erasing an entry shifts only those already visited. The signed index
  // lets the loop end at -1, also for an empty list.
  for (auto i = std::ssize(busyAudioSources) - 1; i >= 0; --i) {
    if (busyAudioSources[i]->IsPlaying()) continue;
    readyAudioSources.push_back(busyAudioSources[i]);
    busyAudioSources.erase(busyAudioSources.begin() + i);
  }
}

void SoundManager::ToggleSound() {
  isSound = !isSound;
  KeldraHelper::SetValue(kSwitchKey, isSound);
}

void SoundManager::PlayTinyBoxOpen(int count) {
  // Counts outside 1 to 3 use the nearest clip: 0 plays the first, and 5 becomes 3 and plays index
  // 2.
  PlaySound(tinyboxOpen.at(std::clamp(count, 1, kRewardClipCount) - 1), 0.5f);
}

void SoundManager::PlayCountDown() {
  if (!isSound) return;
  StopCountDown();  // nothing could ever stop a loop whose source is forgotten
  countDownSource = Instance_PlayLoopSound(countDown, 1);
}

// Doesn't check the switch, so a loop started before sound was turned off can still be stopped.
void SoundManager::StopCountDown() {
  if (countDownSource) countDownSource->Stop();
  // The source goes back to the pool, where a second stop would cut off some other clip.
  countDownSource = nullptr;
}

void SoundManager::PlaySound(const AudioClip& audioClip, float volume) {
  if (isSound) Instance_PlaySound(audioClip, volume);
}

void SoundManager::Instance_PlaySound(const AudioClip& clip, float volume) {
  TakeSource(volume)->Play(clip);
}

AudioSource* SoundManager::Instance_PlayLoopSound(const AudioClip& clip, float volume) {
  AudioSource* source = TakeSource(volume);
  source->Play(clip, true);
  return source;
}

AudioSource* SoundManager::TakeSource(float volume) {
  if (readyAudioSources.empty())
    readyAudioSources.emplace_back(Object()->AddComponent<AudioSource>());
  // Copied to the busy list before the pop, which would invalidate the reference to the front.
  AudioSource* source = busyAudioSources.emplace_back(readyAudioSources.front());
  readyAudioSources.pop_front();
  // Set on each take, because a reused source still has the volume of its last clip.
  source->SetVolume(volume);
  return source;
}

}  // namespace tarsel
