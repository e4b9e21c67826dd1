#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tarsel {

class ClearableTileSet;
class YuvBehaviorEventModel;
struct DailyChallengeItemData;
struct GameData;

/// The builders of a behaviour event, mixed into its model. Each adds a group of parameters and
/// returns the model, so that calls chain.
class YuvBehaviorEventModelExtension {
 public:
  using Model = YuvBehaviorEventModel;
  using TileSets = std::vector<std::shared_ptr<ClearableTileSet>>;

  /// True until a normal game has been lost; "record_first_game" is wanted only that long.
  static bool CheckRecordFirstGame();

  Model& BehaviorName(std::string behaviorName);

  /// "game_mode", after "challenge_id" in a daily challenge or a Quest level.
  Model& GameModeAndChallengeInfo();
  /// "curr_score" and `SimpleGameInfo`.
  Model& GameInfo(const GameData& gameData);
  Model& SimpleGameInfo(const GameData& gameData);
  Model& LastGameInfo(const GameData& gameData);
  Model& UsePropInfo(const GameData& gameData);
  /// "use_time" of the running game.
  Model& WithUseTime();
  Model& StartNormalGame(const std::string& from);
  Model& GuideMoment(const std::string& moment);
  /// Adds nothing during the tutorial.
  Model& FirstClearBlock(int deltaScore, int currentScore, const TileSets& cleared);
  Model& ClearBlock(int deltaScore, int currentScore, int continuousTimes, const TileSets& cleared);
  Model& ShowSettlementPageInfo(const GameData& gameData, int currentScore, bool hasReachedGoal);

  // The steps of a player's first game. Each advances the saved counters that it reports.
  Model& RecordFirstGame_Clear();
  Model& RecordFirstGame_UseHolder();
  Model& RecordFirstGame_FailGame();

  // Daily challenge.
  Model& StartDailyChallenge(int lastScore, const DailyChallengeItemData& day,
                             const std::string& from, bool isContinue);
  Model& SuccessDailyChallenge(const DailyChallengeItemData& day);
  Model& FailDailyChallenge(const DailyChallengeItemData& day);

  // Tournament.
  Model& ShowRankEntrance();
  Model& UnlockRank();
  Model& ShowNoMedalResult();
  Model& EnterRank(const std::string& from);
  Model& ShowRankGuide(int show_times);
  Model& ShowTotalScoreRank(const std::string& from, int total_score, int curr_total_score_rank,
                            int show_times, int robot_nums);
  Model& ShowMaxScoreRank(const std::string& from, int curr_max_score_rank, int show_times,
                          int robot_nums, int curr_highest_score);
  Model& ChangeRank(int curr_total_score_rank, int curr_max_score_rank, int total_rank_change_num,
                    int max_rank_change_nums);
  Model& ShowTotalScoreRankResult(int curr_total_score_rank);
  Model& ShowMaxScoreRankResult(int curr_max_score_rank);
  Model& ShowRankTrophyPage(const std::string& total_score_rank_trophy,
                            const std::string& max_score_rank_trophy);

  // Quest.
  Model& UnlockTinygame();
  Model& ShowTinygamePage(int unlock_tinygame_nums);
  Model& ShowTinygameGuide(const std::string& step);
  Model& StartTinygame(int levelId, int startTimes, const std::string& startWay);
  Model& ClickHintProp(int levelId, int useTimes, int propNums);
  Model& UseHintProp(int levelId, const std::string& propType, int propNums, int initialBlock,
                     int blockNums);
  Model& ClickResetBoard(int levelId, int resetNums, int initialBlock, int blockNums);
  Model& ClickExitTinygame(int levelId, int useTime, int initialBlock, int blockNums);
  Model& PlaceTinygameBlock(int levelId, int initialBlock, int blockNums, int useTime);

 private:
  friend class YuvBehaviorEventModel;
  YuvBehaviorEventModelExtension() = default;

  Model& Self();
  Model& RecordFirstGame();
  Model& ClearInfo(int deltaScore, int currentScore, const TileSets& cleared);
};

}  // namespace tarsel
