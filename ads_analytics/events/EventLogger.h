#pragma once

#include <string>

namespace tarsel {

/// The Umeng events that several screens send. Others go straight to `Umeng::Event`.
class EventLogger {
 public:
  EventLogger() = delete;

  // These two send the behaviour event of the same name first.
  static void LogUserGuide(const std::string& guideMoment);
  static void LogStartNormalGame(const std::string& from, const std::string& startWay);

  /// Reports only a few round counts.
  static void LogGameFailTimes(int failTimes);
  static void ShowNewBestInner();
  static void ShowTodayBestInner();
  static void ShowNewBestReal();
  static void ShowTodayBeatReal();
  static void UnlockDailyChallenge();
  static void AskHolderProp(const std::string& place);
  static void GetHolderPlace(const std::string& place);
  static void UseHolderProp();
  static void WatchVideo(const std::string& place);
  static void CompleteVideo(const std::string& place);
  static void ShowDrainageAd();
  static void ClickDrainageAd();
  static void ReachMilestone(int mileStoneId);
  static void UseRotateProp();
  static void UseUndoProp();
  static void UseBonusBlockProp();
  static void ChangeName();
  static void ShowPersonalDataPage(int highestScore);
  static void ShowDailyChallengeTrophyPage();

  /// The "game_mode" attribute: the name of the current strategy mode, "Normal" outside play.
  static std::string GameMode();
};

}  // namespace tarsel
