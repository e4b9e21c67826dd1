/*
 * Offers the saved settings as typed getters and setters with no state of their own.
 * TARSEL_SETTING expands to an inline pair that calls KeldraHelper directly, so a getter gives its
 * default until something is stored, and a setter also asks for a throttled flush. The key string,
 * not the method name, ties the code to data already saved: with a changed key the old value is no
 * longer found and the default returns. The type matters as well, because it picks the stored
 * form: int and bool are saved as integers, std::int64_t and double as text.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "core/store/ConfigType.h"
#include "core/store/KeldraHelper.h"

namespace tarsel {

// Declares the pair `Type Name()` and `SetName(Type)`.
#define TARSEL_SETTING(Type, Name, key, defaultValue)                           \
  Type Name() const { return KeldraHelper::GetValue<Type>(key, defaultValue); } \
  void Set##Name(const Type& value) { KeldraHelper::SetValue(key, value); }

/// The saved settings, flags and counters. Nothing is cached: every access goes to the store.
class CommonDataManager : public Singleton<CommonDataManager> {
 public:
  // Launch, identity and time. Times are UTC milliseconds since 1970.
  TARSEL_SETTING(std::int64_t, YuvBehaviorInitTime, "yuv_behavior_init_time", 0)
  TARSEL_SETTING(std::int64_t, LastLoginDateTimestamp, "last_login_date_timestamp", 0)
  TARSEL_SETTING(int, HistoryLoginDays, "history_login_days", 0)
  TARSEL_SETTING(int, AppLaunchTimes, "app_launch_times", 0)
  TARSEL_SETTING(std::int64_t, LastLaunchTime, "last_launch_time", 0)
  TARSEL_SETTING(std::int64_t, YuvGamePlayTime, "yuv_game_play_time", 0)
  TARSEL_SETTING(int, YuvBehaviorEventGroup, "yuv_behavior_event_group", -1)
  ConfigType DifficultyMode() const;
  // Written by hand because the macro cannot handle an enumeration: KeldraHelper turns types that
  // are not arithmetic into std::string, and ConfigType does not convert to that. The number is
  // saved instead, so the enumerators must keep their values, 1 for quarnel and 2 for vesty99.
  void SetDifficultyMode(ConfigType value);
  // The getter names the type explicitly, so the literal default is converted first: here to
  // std::string, and the 0 of LifetimeRevenue to double. The setter gets the same type from its
  // parameter, so both sides choose the same stored form.
  TARSEL_SETTING(std::string, AppVersion, "app_version", "")
  TARSEL_SETTING(bool, CanApplyChallengeTutorial, "can_apply_challenge_tutorial", false)
  TARSEL_SETTING(bool, CanApplyLtvTracker, "can_apply_ltv_tracker", false)

  // The tutorial and the prop guides.
  TARSEL_SETTING(bool, ShouldShowHelp, "should_show_help", true)
  TARSEL_SETTING(bool, IsShowHelpOnLaunch, "is_show_help_on_launch", true)
  TARSEL_SETTING(bool, HasDisplayChallengeCourse, "has_display_challenge_course", false)
  TARSEL_SETTING(bool, NeedDisplayUndoGuide, "need_display_undo_guide", false)
  TARSEL_SETTING(bool, NeedDisplayRotateGuide, "need_display_rotate_guide", false)
  TARSEL_SETTING(bool, NeedDisplayBonusBlockGuide, "need_display_bonus_block_guide", false)
  TARSEL_SETTING(bool, HasDisplayedUndoGuide, "has_displayed_undo_guide", false)
  TARSEL_SETTING(bool, HasDisplayedRotateGuide, "has_displayed_rotate_guide", false)
  TARSEL_SETTING(bool, HasDisplayedBonusBlockGuide, "has_displayed_bonus_block_guide", false)

  // Counts over the life of the installation.
  TARSEL_SETTING(int, HistoryGameStartNums, "history_game_start_nums", 0)
  TARSEL_SETTING(int, HistoryGameFailNums, "history_game_fail_nums", 0)
  TARSEL_SETTING(int, HistoryChallengeStartNums, "history_challenge_start_nums", 0)
  TARSEL_SETTING(int, HistoryChallengeFailNums, "history_challenge_fail_nums", 0)
  TARSEL_SETTING(int, HistoryChallengeSuccNums, "history_challenge_success_nums", 0)
  TARSEL_SETTING(int, HistoryTrophyNums, "history_trophy_nums", 0)
  TARSEL_SETTING(int, HistoryMedalNums, "history_medal_nums", 0)
  TARSEL_SETTING(int, HistoryInterstitialNums, "history_interstitial_nums", 0)
  TARSEL_SETTING(int, HistoryVideoNums, "history_video_nums", 0)
  TARSEL_SETTING(int, HistoryDisplayNewBest, "history_display_new_best", 0)
  TARSEL_SETTING(int, HistoryDisplayTodayBest, "history_display_today_best", 0)

  // Daily challenge, tournament and awards.
  TARSEL_SETTING(bool, IsDailyChallengeUnlocked, "is_daily_challenge_unlocked", false)
  TARSEL_SETTING(std::string, RobotDatas, "rank_robor_datas", "")
  TARSEL_SETTING(std::string, RankStateDatas, "rank_state_datas", "")
  TARSEL_SETTING(bool, FirstShowRankPanel, "first_show_rank_panel", false)
  TARSEL_SETTING(int, ShowRankPanelGuideTimes, "show_rank_panel_guide_times", 0)
  TARSEL_SETTING(int, ShowTotalScoreTimes, "show_total_score_times", 0)
  TARSEL_SETTING(int, ShowBestScoreTimes, "show_best_score_times", 0)
  TARSEL_SETTING(int, LastTotalRank, "last_total_rank", -1)
  TARSEL_SETTING(int, LastRankBestScore, "last_rank_best_score", -1)
  TARSEL_SETTING(int, LastRankRobotBestScore, "last_rank_robot_best_score", -1)
  TARSEL_SETTING(bool, NeedShowTropyRedPoint, "show_trophy_red_point", false)
  TARSEL_SETTING(bool, NeedShowAwardRedPoint, "show_award_red_point", false)

  // Ads and revenue.
  TARSEL_SETTING(bool, EnableAds, "enable_ads", true)
  TARSEL_SETTING(bool, HasPlayedTinySettleAds, "has_played_tiny_settle_ads", false)
  TARSEL_SETTING(double, LifetimeRevenue, "life_time_revenue", 0)

  // The next numbers of the first game's behaviour records.
  TARSEL_SETTING(int, RecordFirstGameActionId, "record_first_game_action_id", 1)
  TARSEL_SETTING(int, RecordFirstGame_Clear, "record_first_game_clear", 1)
  TARSEL_SETTING(int, RecordFirstGame_UseHolder, "record_first_game_use_holder", 1)

  /// Whether that lifetime-value milestone has been reported.
  bool HasTrackedLtvSpec(const std::string& specKey) const;
  // Writes the entry that HasTrackedLtvSpec reads, so both need the same `specKey`. Passing false
  // keeps the entry but makes it read like one that was never set.
  void SetTrackedLtcSpec(const std::string& specKey, bool value);
};

#undef TARSEL_SETTING

}  // namespace tarsel
