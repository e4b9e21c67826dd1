/*
 * Holds the event names as character arrays, together with a lookup table of those that must not
 * wait for a later upload. A name travels from here into a model's name field, and on sending
 * YuvEventTrackHelper looks it up in the table. A name that is absent there is treated the same as
 * one mapped to false: it is tracked without a flush. The table's keys are views into these
 * arrays, which live as long as the program, so the keys stay valid.
 */
#pragma once

#include <map>
#include <string_view>

/// The names of all behaviour events, spelt as the reports expect them.
namespace tarsel::YuvEventNameConstant {

// Listed in the table below, so sending it is followed by a flush, as with SUCCESS_LOADING.
inline constexpr char APP_LAUNCH[] = "app_launch";
inline constexpr char SUCCESS_LOADING[] = "success_loading";
inline constexpr char GAME_STATE_BACKGROUND[] = "game_state_background";
// Of the interstitial events this one is flushed; COMPLETE_INTERSTITIAL and CALL_INTERSTITIAL are
// not in the table.
inline constexpr char SHOW_INTERSTITIAL[] = "show_interstitial";
inline constexpr char COMPLETE_INTERSTITIAL[] = "complete_interstitial";
inline constexpr char CLICK_USER_GUIDE[] = "click_user_guide";
// This event and USER_GUIDE are flushed, while the click and skip events of the guide are not.
inline constexpr char SHOW_USER_GUIDE[] = "show_user_guide";
inline constexpr char SKIP_USER_GUIDE[] = "skip_user_guide";
inline constexpr char USER_GUIDE[] = "user_guide";
inline constexpr char CLICK_SETTING_BUTTON[] = "click_setting_button";
inline constexpr char SET_SOUND[] = "set_sound";
inline constexpr char SET_VIBRATION[] = "set_vibration";
inline constexpr char SHOW_HOME_PAGE[] = "show_home_page";
inline constexpr char START_NORMAL_GAME[] = "start_normal_game";
// "nomal" is part of the name sent, here and in FAIL_NOMAL_GAME, while the start and continue
// events say "normal". Changing the spelling would report a different event.
inline constexpr char RESTART_NOMAL_GAME[] = "restart_nomal_game";
inline constexpr char CONTINUE_NORMAL_GAME[] = "continue_normal_game";
inline constexpr char FAIL_NOMAL_GAME[] = "fail_nomal_game";
inline constexpr char START_DAILYCHALLENGE[] = "start_dailychallenge";
inline constexpr char SUCCESS_DAILYCHALLENGE[] = "success_dailychallenge";
inline constexpr char FAIL_DAILYCHALLENGE[] = "fail_dailychallenge";
inline constexpr char FIRST_CLEAR_BLOCK[] = "first_clear_block";
inline constexpr char CLEAR_BLOCK[] = "clear_block";
// Flushed at once, unlike the events for a failed game or a finished daily challenge.
inline constexpr char SHOW_SETTLEMENT_PAGE[] = "show_settlement_page";
inline constexpr char SHOW_PAUSE_PAGE[] = "show_pause_page";
inline constexpr char PAUSE_RESTART_GAME[] = "pause_restart_game";
inline constexpr char PAUSE_RETURN_HOME[] = "pause_return_home";
inline constexpr char SHOW_CALENDAR_PAGE[] = "show_calendar_page";
inline constexpr char CLAIM_DAILYCHALLENGE_TROPHY[] = "claim_dailychallenge_trophy";
inline constexpr char CLAIM_DAILYCHALLENGE_MEDAL[] = "claim_dailychallenge_medal";
inline constexpr char SHOW_BANNER[] = "show_banner";
inline constexpr char CLICK_BANNER[] = "click_banner";
inline constexpr char SHOW_NEW_BEST[] = "show_new_best";
inline constexpr char CALL_INTERSTITIAL[] = "call_interstitial";
inline constexpr char CALL_VIDEO[] = "call_video";
inline constexpr char DAILYCHALLENGE_TIPS[] = "dailychallenge_tips";
// The _REAL and _INNER names are separate events from SHOW_NEW_BEST, so they are not
// interchangeable.
inline constexpr char SHOW_NEW_BEST_REAL[] = "show_new_best_real";
inline constexpr char SHOW_TODAY_BEST_REAL[] = "show_today_best_real";
inline constexpr char FILL_BLOCK_TREND[] = "fill_block_trend";
inline constexpr char SHOW_NEW_BEST_INNER[] = "show_new_best_inner";
inline constexpr char SHOW_TODAY_BEST_INNER[] = "show_today_best_inner";
// Flushed, whereas CALL_VIDEO and COMPLETE_VIDEO are not.
inline constexpr char WATCH_VIDEO[] = "watch_video";
inline constexpr char COMPLETE_VIDEO[] = "complete_video";
inline constexpr char CLICK_ROTATE_PROP[] = "click_rotate_prop";
inline constexpr char USE_ROTATE_PROP[] = "use_rotate_prop";
// The undo prop is called "undo" in event names but "recall" in the parameter that counts its
// uses.
inline constexpr char CLICK_UNDO_PROP[] = "click_undo_prop";
inline constexpr char USE_UNDO_PROP[] = "use_undo_prop";
// Likewise, uses of the bonus block prop are counted in the parameter use_point_nums.
inline constexpr char CLICK_BONUS_BLOCK_PROP[] = "click_bonus_block_prop";
inline constexpr char USE_BONUS_BLOCK_PROP[] = "use_bonus_block_prop";
inline constexpr char SHOW_VIDEO_HOLDER[] = "show_video_holder";
inline constexpr char GET_HOLDER_PLACE[] = "get_holder_place";
inline constexpr char ASK_HOLDER_PROP[] = "ask_holder_prop";
inline constexpr char USE_HOLDER_PROP[] = "use_holder_prop";
inline constexpr char UNLOCK_DAILYCHALLENGE[] = "unlock_dailychallenge";
inline constexpr char CLICK_DRAINAGE_AD[] = "click_drainage_ad";
// Showing the ad is flushed; clicking and closing it are not.
inline constexpr char SHOW_DRAINAGE_AD[] = "show_drainage_ad";
inline constexpr char CLOSE_DRAINAGE_AD[] = "close_drainage_ad";
inline constexpr char REACH_MILESTONE[] = "reach_milestone";
inline constexpr char PLACE_HOLDER_BLOCK[] = "place_holder_block";
inline constexpr char CLICK_VIDEO_NO_THANKS[] = "click_video_no_thanks";
inline constexpr char SHOW_HOLDER_GUIDE[] = "show_holder_guide";
inline constexpr char SHOW_AWARDS_PAGE[] = "show_awards_page";
inline constexpr char SHOW_PERSONAL_DATA_PAGE[] = "show_personal_data_page";
inline constexpr char REACH_HIGHEST_SCORE[] = "reach_highest_score";
inline constexpr char SHOW_CHANGE_NAME_PAGE[] = "show_change_name_page";
inline constexpr char CHANGE_NAME[] = "change_name";
// The constant lacks an E that the text has. The text is what gets sent, so the two can differ
// without effect on the reports.
inline constexpr char SHOW_DAILYCHALLENG_TROPHY_PAGE[] = "show_dailychallenge_trophy_page";
// One name serves several steps of the first game. The parameters action and action_id tell them
// apart, and each is flushed.
inline constexpr char RECORD_FIRST_GAME[] = "record_first_game";
inline constexpr char USER_LTV[] = "user_ltv";
inline constexpr char SHOW_RANK_TROPHY_PAGE[] = "show_rank_trophy_page";
inline constexpr char SHOW_RANK_ENTRANCE[] = "show_rank_entrance";
inline constexpr char UNLOCK_RANK[] = "unlock_rank";
inline constexpr char ENTER_RANK[] = "enter_rank";
inline constexpr char SHOW_RANK_GUIDE[] = "show_rank_guide";
inline constexpr char SHOW_TOTAL_SCORE_RANK[] = "show_total_score_rank";
inline constexpr char SHOW_MAX_SCORE_RANK[] = "show_max_score_rank";
inline constexpr char CHANGE_RANK[] = "change_rank";
inline constexpr char SHOW_TOTAL_SCORE_RANK_RESULT[] = "show_total_score_rank_result";
inline constexpr char SHOW_MAX_SCORE_RANK_RESULT[] = "show_max_score_rank_result";
inline constexpr char SHOW_NO_MEDAL_RESULT[] = "show_no_medal_result";
inline constexpr char UNLOCK_TINYGAME[] = "unlock_tinygame";
inline constexpr char SHOW_TINYGAME_PAGE[] = "show_tinygame_page";
inline constexpr char SHOW_TINYGAME_GUIDE[] = "show_tinygame_guide";
inline constexpr char START_TINYGAME[] = "start_tinygame";
inline constexpr char SUCCESS_TINYGAME[] = "success_tinygame";
inline constexpr char CLICK_HINT_PROP[] = "click_hint_prop";
inline constexpr char USE_HINT_PROP[] = "use_hint_prop";
inline constexpr char CLICK_RESET_BOARD[] = "click_reset_board";
inline constexpr char CLICK_EXIT_TINYGAME[] = "click_exit_tinygame";
inline constexpr char PLACE_TINYGAME_BLOCK[] = "place_tinygame_block";
// Not in the table, like most names above. A new event that has to be uploaded at once needs an
// entry there as well as a constant here.
inline constexpr char SHOULD_SHOW_ADS[] = "should_show_ads";

/// The events that are uploaded at once.
inline const std::map<std::string_view, bool> FlushBehaviorEventNameDic = {
    {APP_LAUNCH, true},      {SUCCESS_LOADING, true},      {USER_GUIDE, true},
    {SHOW_USER_GUIDE, true}, {SHOW_SETTLEMENT_PAGE, true}, {SHOW_INTERSTITIAL, true},
    {WATCH_VIDEO, true},     {SHOW_DRAINAGE_AD, true},     {RECORD_FIRST_GAME, true},
};

}  // namespace tarsel::YuvEventNameConstant
