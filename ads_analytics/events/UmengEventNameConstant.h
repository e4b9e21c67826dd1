/*
 * Holds the event names as compile-time texts that EventLogger and other senders can share. The
 * text is what Umeng receives, so changing it makes later events count under a different name,
 * whereas renaming a constant affects only the code.
 */
#pragma once

/// The names of all Umeng events.
namespace tarsel::UmengEventNameConstant {

inline constexpr char user_guide[] = "user_guide";
// AdRewardManager does not use the banner and interstitial names here: it sends its Umeng events
// under the behaviour event's name. A change here leaves those untouched.
inline constexpr char show_banner[] = "show_banner";
inline constexpr char click_banner[] = "click_banner";
inline constexpr char show_interstitial[] = "show_interstitial";
inline constexpr char complete_interstitial[] = "complete_interstitial";
inline constexpr char pause_restart_game[] = "pause_restart_game";
inline constexpr char pause_return_game[] = "pause_return_game";
inline constexpr char fail_normal_game_100[] = "fail_normal_game_100";
inline constexpr char fail_dailychallenge_100[] = "fail_dailychallenge_100";
// Sent with the attributes from and start_way.
inline constexpr char start_normal_game[] = "start_normal_game";
inline constexpr char restart_normal_game[] = "restart_normal_game";
inline constexpr char fail_normal_game[] = "fail_normal_game";
inline constexpr char show_new_best[] = "show_new_best";
inline constexpr char clear_blocks[] = "clear_blocks";
inline constexpr char start_dailychallenge[] = "start_dailychallenge";
inline constexpr char restart_dailychallenge[] = "restart_dailychallenge";
inline constexpr char success_dailychallenge[] = "success_dailychallenge";
inline constexpr char fail_dailychallenge[] = "fail_dailychallenge";
inline constexpr char claim_dailychallenge_trophy[] = "claim_dailychallenge_trophy";
inline constexpr char claim_dailychallenge_medal[] = "claim_dailychallenge_medal";
// A format pattern, not a name to send as it is: {0} becomes the fail count, so 5 gives
// "fail_game_5". It has to stay a compile-time constant for fmt to check it.
inline constexpr char fail_game_template[] = "fail_game_{0}";
inline constexpr char show_new_best_inner[] = "show_new_best_inner";
inline constexpr char show_today_best_inner[] = "show_today_best_inner";
inline constexpr char show_new_best_real[] = "show_new_best_real";
inline constexpr char show_today_best_real[] = "show_today_best_real";
inline constexpr char unlock_dailychallenge[] = "unlock_dailychallenge";
// From here to click_drainage_ad, EventLogger adds the game mode to each event.
inline constexpr char ask_holder_prop[] = "ask_holder_prop";
inline constexpr char get_holder_place[] = "get_holder_place";
inline constexpr char use_holder_prop[] = "use_holder_prop";
inline constexpr char watch_video[] = "watch_video";
inline constexpr char complete_video[] = "complete_video";
inline constexpr char show_drainage_ad[] = "show_drainage_ad";
inline constexpr char click_drainage_ad[] = "click_drainage_ad";
// One name for all milestones; the id travels as an attribute instead of being part of the name.
inline constexpr char reach_milestone[] = "reach_milestone";
inline constexpr char use_rotate_prop[] = "use_rotate_prop";
inline constexpr char use_undo_prop[] = "use_undo_prop";
inline constexpr char use_bonus_block_prop[] = "use_bonus_block_prop";
inline constexpr char change_name[] = "change_name";
inline constexpr char show_personal_data_page[] = "show_personal_data_page";
inline constexpr char show_dailychallenge_trophy_page[] = "show_dailychallenge_trophy_page";

}  // namespace tarsel::UmengEventNameConstant
