/*
 * Lends out event models from a pool, fills them with the player's common figures, and passes
 * finished events to the mediation SDK. Get takes a free model or makes one, clears it and adds
 * the common parameters; the caller adds its own; Send tracks the event and returns the model to
 * the pool. The pool is shared and has no lock, so all of this belongs on one thread.
 */
#include "ads_analytics/events/YuvEventTrackHelper.h"

#include <deque>

#include "ads_analytics/events/YuvEventNameConstant.h"
#include "ads_analytics/events/YuvEventParameterNameConst.h"
#include "ads_analytics/mediation/MediationSdk.h"
#include "backend/user/PelkUserInfoCache.h"
#include "core/GameManager.h"
#include "core/store/CommonDataManager.h"
#include "core/time/TimeUtils.h"
#include "platform/json/EnumName.h"

namespace tarsel {
namespace {

namespace key = YuvEventParameterNameConst;

// Owns every model ever made; the pool lists those that are free.
std::deque<YuvBehaviorEventModel> allModels;
// Raw pointers into the deque above. Adding at the end of a deque does not move its elements, so
// these stay valid; a vector there would break them. A model must be listed once at most, or two
// events would share it.
std::vector<YuvBehaviorEventModel*> yuvBehaviorEventModelDicPool;

// The totals are sums of saved counters. With 5 lost games, 2 lost challenges, 3 won challenges
// and 4 won tiny games, total_fail_nums is 7 and total_settlement_nums is 14. Tiny game starts are
// not part of total_start_nums.
void AddCommonParameters(YuvBehaviorEventModel& model) {
  const CommonDataManager& saved = CommonDataManager::Instance();
  const GameManager& game = GameManager::Instance();
  const TinyGameData& quest = game.UserData().TinyGameData;
  const int gameStarts = saved.HistoryGameStartNums();
  const int gameFails = saved.HistoryGameFailNums();
  const int challengeStarts = saved.HistoryChallengeStartNums();
  const int challengeFails = saved.HistoryChallengeFailNums();
  const int fails = gameFails + challengeFails;
  model.With(key::retention_time, TimeUtils::UTCMilliSeconds() - saved.YuvBehaviorInitTime())
      .With(key::user_type, TextOrNull(PelkUserInfoCache::Instance().CurrentUser().ut))
      .With(key::numerical_mode, std::string(EnumName(saved.DifficultyMode())))
      .With(key::highest_score, game.UserData().HighestScore)
      .With(key::trophy_num, saved.HistoryTrophyNums())
      .With(key::medal_nums, saved.HistoryMedalNums())
      .With(key::game_start_nums, gameStarts)
      .With(key::game_fail_nums, gameFails)
      .With(key::dailychallenge_start_nums, challengeStarts)
      .With(key::dailychallenge_fail_nums, challengeFails)
      .With(key::interstitial_nums, saved.HistoryInterstitialNums())
      .With(key::login_days, saved.HistoryLoginDays())
      .With(key::play_time, game.UploadPlayTime())
      .With(key::total_start_nums, challengeStarts + gameStarts)
      .With(key::total_fail_nums, fails)
      .With(key::video_nums, saved.HistoryVideoNums())
      .With(key::tiny_start_nums, quest.TinyStartTimes)
      .With(key::tiny_succ_nums, quest.TinySuccessTimes)
      .With(key::total_settlement_nums,
            fails + saved.HistoryChallengeSuccNums() + quest.TinySuccessTimes);
}

// The table is constant, so it is searched with find; an unknown name gives false.
bool IsUploadedAtOnce(const std::string& eventName) {
  const auto& names = YuvEventNameConstant::FlushBehaviorEventNameDic;
  const auto entry = names.find(eventName);
  return entry != names.end() && entry->second;
}

}  // namespace

YuvBehaviorEventModel& YuvEventTrackHelper::Get(std::string behaviorName) {
  return Get().BehaviorName(std::move(behaviorName));
}

YuvBehaviorEventModel& YuvEventTrackHelper::Get() {
  YuvBehaviorEventModel& model = AllocateYuvBehaviorEventModel();
  // Parameters of the previous event must go before the common ones are added, or they would leak
  // into this event.
  model.Parameters.Clear();
  AddCommonParameters(model);
  return model;
}

// Recycling comes last, because the name and parameters are still read before it. The caller must
// not touch the model afterwards, since the next Get may hand it out again.
void YuvEventTrackHelper::Send(YuvBehaviorEventModel& model) {
  MediationSdk& sdk = MediationSdk::Instance();
  sdk.TrackBehaviourEvent(model.event_name, model.Parameters);
  if (IsUploadedAtOnce(model.event_name)) sdk.Flush();
  Recycle(model);
}

YuvBehaviorEventModel& YuvEventTrackHelper::AllocateYuvBehaviorEventModel() {
  // A new model is made when none is free, so the number of models grows to the most ever in use
  // at once.
  if (yuvBehaviorEventModelDicPool.empty()) return allModels.emplace_back();
  YuvBehaviorEventModel& model = *yuvBehaviorEventModelDicPool.back();
  yuvBehaviorEventModelDicPool.pop_back();
  return model;
}

void YuvEventTrackHelper::Recycle(YuvBehaviorEventModel& model) {
  model.OnRecycle();
  yuvBehaviorEventModelDicPool.push_back(&model);
}

}  // namespace tarsel
