/*
 * Turns game moments into Umeng events, with names from UmengEventNameConstant. The calls keep no
 * state; the game mode is read from GameManager at the moment of sending. Events that depend on
 * the mode go through SendWithMode, the others straight to Umeng::Event.
 */
#include "ads_analytics/events/EventLogger.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "ads_analytics/events/UmengEventNameConstant.h"
#include "ads_analytics/events/YuvEventNameConstant.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"
#include "platform/analytics/Umeng.h"
#include "platform/json/EnumName.h"
#include "puzzle/modes/StrategyMode.h"

namespace tarsel {
namespace {

namespace name = UmengEventNameConstant;

// Must stay in ascending order, because LogGameFailTimes searches it by halves.
constexpr std::array kReportedFailTimes = {1, 2, 3, 4, 5, 8, 10, 15, 20, 30, 50};

// Takes the attributes by value, so adding the mode leaves the caller's map alone. A game_mode
// passed in would be overwritten.
void SendWithMode(const char* eventName, Umeng::Attributes attributes = {}) {
  attributes["game_mode"] = EventLogger::GameMode();
  Umeng::Event(eventName, attributes);
}

}  // namespace

std::string EventLogger::GameMode() {
  return std::string(EnumName(GameManager::Instance().GetGameStrategyMode()));
}

void EventLogger::LogUserGuide(const std::string& guideMoment) {
  YuvEventTrackHelper::Get(YuvEventNameConstant::USER_GUIDE).GuideMoment(guideMoment).Send();
  Umeng::Event(name::user_guide, {{"guide_moment", guideMoment}});
}

void EventLogger::LogStartNormalGame(const std::string& from, const std::string& startWay) {
  // The behaviour event receives just the origin; the start way goes to Umeng alone.
  YuvEventTrackHelper::Get(YuvEventNameConstant::START_NORMAL_GAME).StartNormalGame(from).Send();
  Umeng::Event(name::start_normal_game, {{"from", from}, {"start_way", startWay}});
}

void EventLogger::LogGameFailTimes(int failTimes) {
  // Other counts are dropped without an event: 8 sends "fail_game_8", while 6 and 7 send nothing.
  if (std::ranges::binary_search(kReportedFailTimes, failTimes)) {
    Umeng::Event(fmt::format(name::fail_game_template, failTimes));
  }
}

// These moments are sent by name alone, with no attributes.
void EventLogger::ShowNewBestInner() { Umeng::Event(name::show_new_best_inner); }
void EventLogger::ShowTodayBestInner() { Umeng::Event(name::show_today_best_inner); }
void EventLogger::ShowNewBestReal() { Umeng::Event(name::show_new_best_real); }
void EventLogger::ShowTodayBeatReal() { Umeng::Event(name::show_today_best_real); }
void EventLogger::UnlockDailyChallenge() { Umeng::Event(name::unlock_dailychallenge); }

void EventLogger::AskHolderProp(const std::string& place) {
  SendWithMode(name::ask_holder_prop, {{"place", place}});
}

void EventLogger::GetHolderPlace(const std::string& place) {
  SendWithMode(name::get_holder_place, {{"place", place}});
}

void EventLogger::UseHolderProp() { SendWithMode(name::use_holder_prop); }

// The rewarded video flow calls this once the ad is displayed, and CompleteVideo once it is
// hidden, with or without a reward.
void EventLogger::WatchVideo(const std::string& place) {
  SendWithMode(name::watch_video, {{"place", place}});
}

void EventLogger::CompleteVideo(const std::string& place) {
  SendWithMode(name::complete_video, {{"place", place}});
}

// Carries neither placement nor ad type. The promotion dialog sends those in its behaviour event.
void EventLogger::ShowDrainageAd() { SendWithMode(name::show_drainage_ad); }
void EventLogger::ClickDrainageAd() { SendWithMode(name::click_drainage_ad); }

void EventLogger::ReachMilestone(int mileStoneId) {
  // The id is sent as text in an attribute, so all milestones share one event name.
  Umeng::Event(name::reach_milestone, {{"milestone_id", std::to_string(mileStoneId)}});
}

// Unlike the holder events, the prop events from here on carry no game mode.
void EventLogger::UseRotateProp() { Umeng::Event(name::use_rotate_prop); }
void EventLogger::UseUndoProp() { Umeng::Event(name::use_undo_prop); }
void EventLogger::UseBonusBlockProp() { Umeng::Event(name::use_bonus_block_prop); }
void EventLogger::ChangeName() { Umeng::Event(name::change_name); }

void EventLogger::ShowPersonalDataPage(int highestScore) {
  Umeng::Event(name::show_personal_data_page, {{"highest_score", std::to_string(highestScore)}});
}

void EventLogger::ShowDailyChallengeTrophyPage() {
  Umeng::Event(name::show_dailychallenge_trophy_page);
}

}  // namespace tarsel
