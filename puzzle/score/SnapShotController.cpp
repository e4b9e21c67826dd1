/*
 * Works on a short list inside the running game's record, so the undo steps belong to that game.
 * New records go in at the back and undo takes them from there, while a full list loses its front.
 */
#include "puzzle/score/SnapShotController.h"

#include "puzzle/gameplay/GameplayManager.h"

namespace tarsel {
namespace {

std::optional<std::vector<SnapShotItemData>>& Records() {
  return GameplayManager::Instance().GameData().SnapShotItemDataList;
}

}  // namespace

SnapShotItemData& SnapShotController::GenerateSnapShotItemData() {
  auto& records = Records();
  if (!records) records.emplace();
  if (records->size() >= MaxSnapShotStep) records->erase(records->begin());
  // The reference points into the vector and holds only until the list next changes. The event
  // comes before the caller has filled the record, so listeners can rely on the count but not on
  // the contents.
  SnapShotItemData& record = records->emplace_back();
  OnSnapShotCountChanged.Raise();
  return record;
}

bool SnapShotController::CanUndo() const { return Records() && !Records()->empty(); }

std::optional<SnapShotItemData> SnapShotController::TryBackSnapShot() {
  if (!CanUndo()) return std::nullopt;
  SnapShotItemData newest = std::move(Records()->back());
  Records()->pop_back();
  return newest;
}

void SnapShotController::ClearSnapCourseOfProps() {
  if (Records()) Records()->clear();
  OnSnapShotCountChanged.Raise();
}

}  // namespace tarsel
