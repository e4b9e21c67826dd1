/*
 * Reads the packaged CSV tables and the milestone asset, then answers lookups by day and by level.
 * Initialize must succeed before a puzzle is looked up, while the level map is read at its own
 * first lookup. Rows travel through ForEachRow as TableRow, so a bad cell throws an error that
 * names its file and line. GetChallengeItemRealIndex turns a day into the real index that the
 * other two puzzle methods take together with the day.
 */
#include "core/data/DataManager.h"

#include <fmt/core.h>

#include "core/data/CSVLoader.h"
#include "core/store/CommonDataManager.h"
#include "core/utils/ParseNumber.h"
#include "core/utils/Split.h"
#include "platform/json/Json.h"
#include "puzzle/record/BoardCells.h"

namespace tarsel {
namespace {

constexpr const char* kDailyTable = "CSV/daily_challenge";
constexpr const char* kTutorialTable = "CSV/daily_challenge_tutorial";
constexpr const char* kMapTable = "CSV/tinyLevelReflectionMap";
constexpr const char* kMilestoneAsset = "Configs/PropRewardTaskConfig";

// A record that knows where it stands, for its errors.
struct TableRow {
  const CSVRecord& record;
  std::string_view file;
  int line;

  [[noreturn]] void Fail(std::string_view problem) const { throw CSVError(file, line, problem); }

  std::string Field(const std::string& header) const {
    const auto field = record.GetField(header);
    if (!field) Fail(fmt::format("no column \"{}\"", header));
    return *field;
  }

  int Integer(std::string_view text) const {
    const auto number = ParseNumber<int>(text);
    if (!number) Fail(fmt::format("\"{}\" is not an integer", text));
    return *number;
  }
};

// The row refers to a record of the local table, so `read` must not keep it after the call.
void ForEachRow(const char* path, const std::function<void(const TableRow&)>& read) {
  const CSVTable table = CSVLoader::LoadCSV(path);
  int line = CSVLoader::kFirstRecordLine;
  for (const CSVRecord& record : table.Records()) read({record, path, line++});
}

// An entry needs exactly three integers, so "3:4" and "3:x:1" both throw. Only the position is
// checked against the board, not the third number.
ChallengeBlockPiece ReadPiece(const TableRow& row, const std::string& entry) {
  const auto parts = Split(entry, ':');
  if (parts.size() != 3) row.Fail(fmt::format("\"{}\" is not row:column:clears", entry));
  const ChallengeBlockPiece piece{row.Integer(parts[0]), row.Integer(parts[1]),
                                  row.Integer(parts[2])};
  if (!IsOnBoard(piece.CoordinateX, piece.CoordinateY)) {
    row.Fail(fmt::format("\"{}\" is off the board", entry));
  }
  return piece;
}

std::vector<DailyChallengeItemConfig> ReadPuzzles(const char* path) {
  std::vector<DailyChallengeItemConfig> puzzles;
  ForEachRow(path, [&puzzles](const TableRow& row) {
    auto& pieces = puzzles.emplace_back().ChallengeBlockPieces;
    for (const std::string& entry : Split(row.Field("initialize"), '|')) {
      pieces.push_back(ReadPiece(row, entry));
    }
  });
  return puzzles;
}

PropRewardTaskConfig ReadMilestones() {
  auto config = LoadConfig<PropRewardTaskConfig>(kMilestoneAsset);
  if (config.taskConfig.empty()) {
    throw std::runtime_error(fmt::format("{} holds no tasks", kMilestoneAsset));
  }
  return config;
}

}  // namespace

void DataManager::Initialize() {
  _dailyChallengeItemConfigs = ReadPuzzles(kDailyTable);
  // GetChallengeItemRealIndex divides by the size of this list, so it must not be empty.
  if (_dailyChallengeItemConfigs.empty()) {
    throw CSVError(kDailyTable, CSVLoader::kFirstRecordLine, "there are no puzzles");
  }
  // Cleared first, so that a repeated call with the setting off keeps no tutorial puzzles from
  // before.
  _tutorialChallengeItemConfigs.clear();
  if (CommonDataManager::Instance().CanApplyChallengeTutorial()) {
    _tutorialChallengeItemConfigs = ReadPuzzles(kTutorialTable);
  }
  propRewardTaskConfig = ReadMilestones();
}

int DataManager::GetChallengeItemRealIndex(int index) const {
  // The tutorial puzzles take the first days. With 3 of them and 10 daily ones, index 2 gives -1,
  // index 3 gives 0, and index 13 gives 0 again.
  const int dailyIndex = index - static_cast<int>(_tutorialChallengeItemConfigs.size());
  if (dailyIndex < 0) return kTutorialRealIndex;
  return dailyIndex % static_cast<int>(_dailyChallengeItemConfigs.size());
}

const DailyChallengeItemConfig& DataManager::FindChallengeItemConfigByIndex(int index,
                                                                            int realIndex) const {
  // `index` matters only for a tutorial puzzle. A negative position turns into a huge unsigned
  // one, so at() throws for it too.
  return realIndex == kTutorialRealIndex ? _tutorialChallengeItemConfigs.at(index)
                                         : _dailyChallengeItemConfigs.at(realIndex);
}

bool DataManager::HasChallengeItemConfig(int index, int realIndex) const {
  if (realIndex == kTutorialRealIndex) {
    return index >= 0 && index < std::ssize(_tutorialChallengeItemConfigs);
  }
  return realIndex >= 0 && realIndex < std::ssize(_dailyChallengeItemConfigs);
}

int DataManager::GetMapIdByLevelId(int levelId) {
  if (!tinyGameMapReflection) {
    std::map<int, int> mapIds;
    ForEachRow(kMapTable, [&mapIds](const TableRow& row) {
      mapIds[row.Integer(row.Field("LevelId"))] = row.Integer(row.Field("PngId"));
    });
    // Set only after the whole table is read: a row that throws leaves it empty, and the next call
    // reads again.
    tinyGameMapReflection = std::move(mapIds);
  }
  const auto entry = tinyGameMapReflection->find(levelId);
  return entry == tinyGameMapReflection->end() ? levelId : entry->second;
}

}  // namespace tarsel
