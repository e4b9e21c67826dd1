/*
 * Fetches the records from the user record in GameManager on each call and keeps nothing itself.
 * ClearGameData puts a new object in place, so a GameData reference taken before it no longer
 * leads to the running game.
 */
#include "puzzle/modes/UserRecordStrategy.h"

#include "core/GameManager.h"

namespace tarsel {

GameData& UserRecordStrategy::GetGameData() { return *GameManager::Instance().UserData().GameData; }

TinyGameData& UserRecordStrategy::GetTinyGameData() {
  return GameManager::Instance().UserData().TinyGameData;
}

void UserRecordStrategy::ClearGameData() {
  GameManager::Instance().UserData().GameData = std::make_shared<GameData>();
}

void UserRecordStrategy::ClearTinyGameCurrentInfo() {
  GameManager::Instance().UserData().TinyGameData.TinyCurrentGameInfoModel =
      TinyCurrentGameInfoModel();
}

}  // namespace tarsel
