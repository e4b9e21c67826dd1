/*
 * Fills behaviour events with groups of named parameters, one builder for each kind of event or
 * shared group. A chain starts from a model handed out by YuvEventTrackHelper, passes through
 * builders that change that same model in place, and ends when the model is sent. Small groups
 * such as the mode, the board counters and the prop counters are reused by the larger builders.
 * Values come either from the caller's arguments or from the singletons that hold the running game
 * and the saved counters, so it matters which game a builder reads. The first-game builders also
 * write to the saved counters.
 */
#include "ads_analytics/events/YuvBehaviorEventModelExtension.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "ads_analytics/events/YuvBehaviorEventModel.h"
#include "ads_analytics/events/YuvEventParameterNameConst.h"
#include "core/GameManager.h"
#include "core/config/GameConst.h"
#include "core/store/CommonDataManager.h"
#include "meta/milestones/PropTaskManager.h"
#include "platform/json/EnumName.h"
#include "puzzle/board/ClearableTileSet.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "tiny/levels/TinyGameMapManager.h"

namespace tarsel {
namespace {

namespace key = YuvEventParameterNameConst;
using Builders = YuvBehaviorEventModelExtension;
using Model = YuvBehaviorEventModel;

// Data of the game in progress, fetched anew at each call. Builders that take a GameData argument
// report that one instead, and the two need not be the same game.
const GameData& RunningGame() { return GameplayManager::Instance().GameData(); }

// Share of the challenge goal as a fraction from 0 to 1, not a number out of 100: half the goal
// gives 0.5, and a score beyond the goal stays at 1. The cast keeps the division in floating
// point, so that a partial score is not cut down to 0.
float GoalFraction(int score) {
  return Clamp01(static_cast<float>(score) / GameConst::ScoreOfChallengeGoal);
}

// Counts the cleared sets by shape and writes all three counts, zeros included. Two rows and one
// column give "1column_2row_0nine". Null entries are skipped, so the counts can add up to less
// than the size of the list.
std::string ClearType(const Builders::TileSets& cleared) {
  const auto count = [&](TileSetShape shape) {
    return std::ranges::count_if(
        cleared, [shape](const auto& set) { return set && set->GetTileSetShape() == shape; });
  };
  return fmt::format("{}column_{}row_{}nine", count(TileSetShape::Column), count(TileSetShape::Row),
                     count(TileSetShape::Nine));
}

// Picks the praise word for a clear. A streak of two or more wins over the number of lines:
// continuousTimes 3 with 4 lines gives "streak3", while continuousTimes 1 with 4 lines gives
// "impressive".
std::string ClearName(int continuousTimes, size_t lines) {
  static constexpr std::array kByLines = {"", "", "cool", "great", "impressive", "incredible"};
  if (continuousTimes >= 2) return fmt::format("streak{}", continuousTimes);
  // The index is the number of lines, capped at the last entry, so 5 lines and 8 lines both give
  // "incredible". The two leading empty texts stand for 0 and 1 line and keep the index equal to
  // the count.
  return kByLines[std::min(lines, kByLines.size() - 1)];
}

}  // namespace

// The cast is not checked at run time. It holds because this class is the base part of a
// YuvBehaviorEventModel, the friend that may call the private default constructor.
Model& Builders::Self() { return static_cast<Model&>(*this); }

// Goes by the saved number of lost games. The RecordFirstGame builders do not ask this themselves,
// so the caller has to do so before starting such an event.
bool Builders::CheckRecordFirstGame() {
  return CommonDataManager::Instance().HistoryGameFailNums() <= 0;
}

// Sets the name field, not a parameter. Sending uses it both to label the event and to decide
// whether to upload at once.
Model& Builders::BehaviorName(std::string behaviorName) {
  Self().event_name = std::move(behaviorName);
  return Self();
}

// Builds on the current game state, so it must run while that state still describes the event.
Model& Builders::GameModeAndChallengeInfo() {
  const GameManager& game = GameManager::Instance();
  const GameState state = game.GameState();
  // Outside a game there is no mode or challenge to report. The mode is given as an empty text and
  // challenge_id is left out.
  if (state == GameState::Init || state == GameState::Home) return Self().With(key::game_mode, "");

  // A tiny game reports its level under the same key that a daily challenge uses for its index, so
  // game_mode is needed to tell the two apart.
  if (state == GameState::TinyGame) {
    Self().With(key::challenge_id, TinyGameMapManager::Instance().CurrentLevelId());
  } else if (const auto day = game.CurrentDailyChallengeItemData();
             day && state == GameState::Challenge) {
    // Reached when the state is Challenge and the current day's data exists. Without that data
    // challenge_id is left out, but game_mode is still added.
    Self().With(key::challenge_id, day->ChallengeData.Index);
  }
  return Self().With(key::game_mode, std::string(EnumName(game.GetGameStrategyMode())));
}

Model& Builders::GameInfo(const GameData& gameData) {
  return Self().With(key::curr_score, gameData.CurrentScore).SimpleGameInfo(gameData);
}

// Leaves the score out, because its callers report it under different keys: curr_score in
// GameInfo, score in the settlement and daily challenge events.
Model& Builders::SimpleGameInfo(const GameData& gameData) {
  return Self()
      .With(key::block_nums, gameData.DropBlockTimes)
      .With(key::fill_blocks, gameData.BlockNumsInBoard)
      .With(key::clear_times, gameData.ClearTimes)
      .With(key::aggregate_continue_clear, gameData.HistoryContinuousClearTimes)
      .With(key::aggregate_multiple_clear, gameData.HistoryMultipleClearTimes);
}

// Uses keys of its own with a last_ prefix, so the previous game can stand in one event beside the
// current one. The fill percent is a text with the raw count, not a computed share: 27 blocks give
// "27/81".
Model& Builders::LastGameInfo(const GameData& gameData) {
  return Self()
      .With(key::last_score, gameData.CurrentScore)
      .With(key::last_block_nums, gameData.DropBlockTimes)
      // The reports expect this denominator, although the board has 100 cells.
      .With(key::last_fill_percent, fmt::format("{}/81", gameData.BlockNumsInBoard))
      .With(key::last_fill_blocks, gameData.BlockNumsInBoard)
      .With(key::last_clear_times, gameData.ClearTimes);
}

// Two keys are worded differently from their fields: undo uses go out as use_recall_nums and bonus
// block uses as use_point_nums.
Model& Builders::UsePropInfo(const GameData& gameData) {
  return Self()
      .With(key::use_holder_nums, gameData.UseHolderPropNums)
      .With(key::use_rotate_nums, gameData.UseRotatePropNums)
      .With(key::use_recall_nums, gameData.UseUndoPropNums)
      .With(key::use_point_nums, gameData.UseBonusBlockPropNums);
}

Model& Builders::WithUseTime() { return Self().With(key::use_time, RunningGame().UseTime); }

Model& Builders::StartNormalGame(const std::string& from) { return Self().With(key::from, from); }

Model& Builders::GuideMoment(const std::string& moment) {
  return Self().With(key::guide_moment, moment);
}

// The part shared by both clear events. Scores come from the caller, the block counters from the
// running game, so the counters show whatever state that game has at the time of the call.
Model& Builders::ClearInfo(int deltaScore, int currentScore, const TileSets& cleared) {
  // The result of this chain can be dropped because each call changes this model in place; the
  // return below carries on from the same object.
  GameModeAndChallengeInfo()
      .With(key::curr_score, currentScore)
      .With(key::clear_score, deltaScore)
      .With(key::block_nums, RunningGame().DropBlockTimes)
      .With(key::fill_blocks, RunningGame().BlockNumsInBoard);
  // With no cleared sets the key is left out altogether, instead of reporting three zero counts.
  return cleared.empty() ? Self() : Self().With(key::clear_type, ClearType(cleared));
}

// In Help mode the model comes back unchanged. It still holds its name and common parameters, and
// returning it does not stop the rest of the chain from sending it.
Model& Builders::FirstClearBlock(int deltaScore, int currentScore, const TileSets& cleared) {
  if (GameplayManager::Instance().Mode() == StrategyMode::Help) return Self();
  return ClearInfo(deltaScore, currentScore, cleared).WithUseTime();
}

// Adds the counters and the praise word to the shared clear group. The two history counters read
// here are the ones SimpleGameInfo sends with an aggregate_ prefix. A single line without a streak
// passes an empty clear_name.
Model& Builders::ClearBlock(int deltaScore, int currentScore, int continuousTimes,
                            const TileSets& cleared) {
  return ClearInfo(deltaScore, currentScore, cleared)
      .With(key::clear_times, RunningGame().ClearTimes)
      .With(key::continue_clear, RunningGame().HistoryContinuousClearTimes)
      .With(key::multiple_clear, RunningGame().HistoryMultipleClearTimes)
      .With(key::clear_name, ClearName(continuousTimes, cleared.size()))
      .WithUseTime();
}

// Board counters, props and use time are taken from the given game data, not from the running
// game, so WithUseTime is not used here. The score is the caller's own argument.
Model& Builders::ShowSettlementPageInfo(const GameData& gameData, int currentScore,
                                        bool hasReachedGoal) {
  return GameModeAndChallengeInfo()
      .SimpleGameInfo(gameData)
      .UsePropInfo(gameData)
      .With(key::score, currentScore)
      .With(key::has_reached_daily_challenge_goal, hasReachedGoal)
      .With(key::next_milestone_score, PropTaskManager::Instance().NextMilestoneScore())
      .With(key::settlement_times, GameManager::Instance().UserData().SettlementTimes)
      .With(key::use_time, gameData.UseTime);
}

// Common part of the first-game steps. The event carries the saved id as it was before the
// increase: with 4 saved, it reports 4 and stores 5. All the steps draw from this one counter,
// which puts them in order. The id is used up when the event is built, whether or not it is then
// sent.
Model& Builders::RecordFirstGame() {
  CommonDataManager& saved = CommonDataManager::Instance();
  const int actionId = saved.RecordFirstGameActionId();
  saved.SetRecordFirstGameActionId(actionId + 1);
  return GameInfo(RunningGame())
      .WithUseTime()
      .With(key::use_holder_nums, RunningGame().UseHolderPropNums)
      .With(key::action_id, actionId);
}

// Advances two saved counters, its own and the shared action id. With 2 saved here, the action is
// "clear_2" and 3 is stored, so call it once for each clear.
Model& Builders::RecordFirstGame_Clear() {
  CommonDataManager& saved = CommonDataManager::Instance();
  const int number = saved.RecordFirstGame_Clear();
  saved.SetRecordFirstGame_Clear(number + 1);
  return RecordFirstGame().With(key::action, fmt::format("clear_{}", number));
}

// Works like the clear step but with a separate counter, so holder uses and clears are numbered
// independently while action_id still orders them together.
Model& Builders::RecordFirstGame_UseHolder() {
  CommonDataManager& saved = CommonDataManager::Instance();
  const int number = saved.RecordFirstGame_UseHolder();
  saved.SetRecordFirstGame_UseHolder(number + 1);
  return RecordFirstGame().With(key::action, fmt::format("use_holder_{}", number));
}

// Has no number of its own; just the shared action id moves on.
Model& Builders::RecordFirstGame_FailGame() {
  return RecordFirstGame().With(key::action, "fail_game");
}

// Reports the earlier result as a fraction of the goal, from the score the caller passes and not
// from the day's game data.
Model& Builders::StartDailyChallenge(int lastScore, const DailyChallengeItemData& day,
                                     const std::string& from, bool isContinue) {
  return Self()
      .With(key::challenge_id, day.ChallengeData.Index)
      .With(key::last_complete_percent, GoalFraction(lastScore))
      .With(key::start_times, day.ChallengeData.HistoryStartTimes)
      .With(key::start_way, from)
      .With(key::is_continue, isContinue)
      .With(key::bind_times, day.ChallengeData.BindTimes);
}

// The day must hold its game data, since the pointer is followed without a check. No completion
// share is sent here, unlike in the failed event.
Model& Builders::SuccessDailyChallenge(const DailyChallengeItemData& day) {
  return Self()
      .With(key::challenge_id, day.ChallengeData.Index)
      .SimpleGameInfo(*day.GameData)
      .With(key::score, day.GameData->CurrentScore)
      .With(key::start_times, day.ChallengeData.HistoryStartTimes)
      .With(key::success_times, day.ChallengeData.HistoryReachedTimes)
      .With(key::use_time, day.GameData->UseTime)
      .With(key::bind_times, day.ChallengeData.BindTimes);
}

// Needs the day's game data as well. It swaps the success count for the fail count and adds how
// far the score came towards the goal.
Model& Builders::FailDailyChallenge(const DailyChallengeItemData& day) {
  return Self()
      .With(key::challenge_id, day.ChallengeData.Index)
      .With(key::score, day.GameData->CurrentScore)
      .SimpleGameInfo(*day.GameData)
      .With(key::complete_percent, GoalFraction(day.GameData->CurrentScore))
      .With(key::start_times, day.ChallengeData.HistoryStartTimes)
      .With(key::fail_times, day.ChallengeData.HistoryFailTimes)
      .With(key::use_time, day.GameData->UseTime)
      .With(key::bind_times, day.ChallengeData.BindTimes);
}

// Adds no parameters: the event consists of its name and the common ones. The builder keeps the
// same chain form as the others.
Model& Builders::ShowRankEntrance() { return Self(); }
Model& Builders::UnlockRank() { return Self(); }
Model& Builders::ShowNoMedalResult() { return Self(); }
Model& Builders::EnterRank(const std::string& from) { return Self().With(key::from, from); }
Model& Builders::ShowRankGuide(int show_times) { return Self().With(key::show_times, show_times); }

Model& Builders::ShowTotalScoreRank(const std::string& from, int total_score,
                                    int curr_total_score_rank, int show_times, int robot_nums) {
  return Self()
      .With(key::from, from)
      .With(key::total_score, total_score)
      .With(key::curr_total_score_rank, curr_total_score_rank)
      .With(key::show_times, show_times)
      .With(key::robot_nums, robot_nums);
}

Model& Builders::ShowMaxScoreRank(const std::string& from, int curr_max_score_rank, int show_times,
                                  int robot_nums, int curr_highest_score) {
  return Self()
      .With(key::from, from)
      .With(key::curr_max_score_rank, curr_max_score_rank)
      .With(key::show_times, show_times)
      .With(key::robot_nums, robot_nums)
      .With(key::curr_highest_score, curr_highest_score);
}

// Sends the new ranks and the changes as the caller gives them; no difference is worked out here,
// so the caller settles their sign.
Model& Builders::ChangeRank(int curr_total_score_rank, int curr_max_score_rank,
                            int total_rank_change_num, int max_rank_change_nums) {
  return Self()
      .With(key::curr_total_score_rank, curr_total_score_rank)
      .With(key::curr_max_score_rank, curr_max_score_rank)
      .With(key::total_rank_change_nums, total_rank_change_num)
      .With(key::max_rank_change_nums, max_rank_change_nums);
}

Model& Builders::ShowTotalScoreRankResult(int curr_total_score_rank) {
  return Self().With(key::curr_total_score_rank, curr_total_score_rank);
}

Model& Builders::ShowMaxScoreRankResult(int curr_max_score_rank) {
  return Self().With(key::curr_max_score_rank, curr_max_score_rank);
}

Model& Builders::ShowRankTrophyPage(const std::string& total_score_rank_trophy,
                                    const std::string& max_score_rank_trophy) {
  return Self()
      .With(key::total_score_rank_trophy, total_score_rank_trophy)
      .With(key::max_score_rank_trophy, max_score_rank_trophy);
}

Model& Builders::UnlockTinygame() { return Self(); }

Model& Builders::ShowTinygamePage(int unlock_tinygame_nums) {
  return Self().With(key::unlock_tinygame_nums, unlock_tinygame_nums);
}

// The step goes out under guide_moment, the key that GuideMoment fills for other guides too.
Model& Builders::ShowTinygameGuide(const std::string& step) { return GuideMoment(step); }

// The level goes under tiny_id here, while GameModeAndChallengeInfo puts the current level under
// challenge_id.
Model& Builders::StartTinygame(int levelId, int startTimes, const std::string& startWay) {
  return Self()
      .With(key::tiny_id, levelId)
      .With(key::start_times, startTimes)
      .With(key::start_way, startWay);
}

Model& Builders::ClickHintProp(int levelId, int useTimes, int propNums) {
  return Self()
      .With(key::tiny_id, levelId)
      .With(key::use_time, useTimes)
      .With(key::prop_nums, propNums);
}

// In the tiny game builders block_nums is the caller's number. In SimpleGameInfo the same key
// carries the count of dropped blocks, so read it together with the event name.
Model& Builders::UseHintProp(int levelId, const std::string& propType, int propNums,
                             int initialBlock, int blockNums) {
  return Self()
      .With(key::tiny_id, levelId)
      .With(key::prop_type, propType)
      .With(key::prop_nums, propNums)
      .With(key::initial_block, initialBlock)
      .With(key::block_nums, blockNums);
}

Model& Builders::ClickResetBoard(int levelId, int resetNums, int initialBlock, int blockNums) {
  return Self()
      .With(key::tiny_id, levelId)
      .With(key::reset_nums, resetNums)
      .With(key::initial_block, initialBlock)
      .With(key::block_nums, blockNums);
}

Model& Builders::ClickExitTinygame(int levelId, int useTime, int initialBlock, int blockNums) {
  return Self()
      .With(key::tiny_id, levelId)
      .With(key::use_time, useTime)
      .With(key::initial_block, initialBlock)
      .With(key::block_nums, blockNums);
}

// Adds the same four keys as ClickExitTinygame, so the two events differ by name alone.
Model& Builders::PlaceTinygameBlock(int levelId, int initialBlock, int blockNums, int useTime) {
  return Self()
      .With(key::tiny_id, levelId)
      .With(key::initial_block, initialBlock)
      .With(key::block_nums, blockNums)
      .With(key::use_time, useTime);
}

}  // namespace tarsel
