/*
 * Connects the Quest mode with the play view, the user record, the remote settings and the level
 * thumbnails. Board work goes through CurrentBoard, which looks the board up anew on each call. A
 * won layout is first stored in Progress and then painted by SetColor, which reads it back from
 * there. SetAllCompleteIcon must load the source material before InitMaterials hands it to the
 * thumbnails. Outline prefabs and thumbnails stay cached in the manager between boards.
 */
#include "tiny/TinyBoardManager.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>

#include "backend/config/PelkConfigCache.h"
#include "core/GameManager.h"
#include "core/store/CommonDataManager.h"
#include "screens/play/UiDisplayManager.h"
#include "tiny/blocks/TinyBlock.h"
#include "tiny/blocks/TinyBlockPiece.h"
#include "tiny/board/TinyBoard.h"
#include "tiny/board/TinyOutline.h"
#include "tiny/board/TinyTile.h"
#include "tiny/levels/TinyGameMapManager.h"
#include "tiny/screens/TinyGameView.h"

namespace tarsel {
namespace {

/// The very first interstitial comes before this level.
constexpr int kFirstAdLevel = 4;
constexpr int kThumbnailsPerFrame = 10;

// A missing piece, or one that has no tile under it, counts as off the picture.
bool LiesOnPicture(const Ref<TinyBlockPiece>& piece) {
  const TinyTile* tile = piece ? piece->CastedTile() : nullptr;
  return tile && tile->TileType() == TinyCellState::GameArea;
}

}  // namespace

// The starting time lies far in the past, so the waiting time between ads does not hold back the
// first timed ad after a launch.
TinyBoardManager::TinyBoardManager() : lastPlayInterAds(2019, 1, 1) {}

// Gives a reference into the user record, so changes made through it land there directly.
TinyGameData& TinyBoardManager::Progress() {
  return GameManager::Instance().UserData().TinyGameData;
}

TinyBoard* TinyBoardManager::CurrentBoard() const {
  const auto coordinator = UiDisplayManager::Find();
  return coordinator ? coordinator->TinyGameView().CurrentBoard() : nullptr;
}

void TinyBoardManager::InitializeBoard(IGameStrategy&) {
  TinyGameView& view = UiDisplayManager::Instance().TinyGameView();
  view.UpdateLevelName(TinyGameMapManager::Instance().CurrentLevelId());
  // The board is built before it is activated, so that it does not appear half made. The view must
  // already have a board here, as the pointer is not tested.
  view.CurrentBoard()->Setup();
  view.CurrentBoard()->Object()->SetActive(true);
}

// Tiles are cleared but stay in the grid, while the outline objects and the blocks are destroyed.
// The grid may hold null tiles, which are skipped. Without a board nothing happens.
void TinyBoardManager::ClearBoard() {
  const TinyBoard* board = CurrentBoard();
  if (!board) return;
  for (TinyTile* tile : board->Tiles().Cells()) {
    if (tile) tile->ClearTinyTile();
  }
  for (SceneObject* side : board->TileSidesBlock()) Destroy(side);
  for (const TinyBlock* block : board->Blocks()) {
    if (block) Destroy(block->Object());
  }
}

void TinyBoardManager::RefreshCurrentBoard() {
  const TinyBoard* board = CurrentBoard();
  if (!board) return;
  for (TinyTile* tile : board->Tiles().Cells()) {
    if (!tile) continue;
    // Tiles are marked empty first, and then the blocks go back.
    tile->SetIsEmpty(true);
    tile->UnHighlightTile();
  }
  for (const auto& block : board->Blocks()) block->ReturnToTray();
}

// Both halves are needed: a covered picture may still leave a block in the tray, and blocks that
// all lie on the picture may still leave a tile open. Needs a current board.
bool TinyBoardManager::IsAllGameAreaTileNotEmpty() const {
  const TinyBoard& board = *CurrentBoard();
  const auto isPlaced = [](const Ref<TinyBlock>& block) {
    return std::ranges::all_of(block->TinyBlockPieces(), LiesOnPicture);
  };
  const auto isUncovered = [](const TinyTile* tile) { return tile && tile->TakesPiece(); };
  return std::ranges::all_of(board.Blocks(), isPlaced) &&
         std::ranges::none_of(board.Tiles().Cells(), isUncovered);
}

void TinyBoardManager::SaveWonLayout() {
  const int levelId = TinyGameMapManager::Instance().CurrentLevelId();
  Progress().TinySaveGameData[std::to_string(levelId)] = CurrentBoard()->Layout();
  // Must follow the assignment above, because SetColor paints from the stored layout. Without a
  // thumbnail it does nothing, and InitMaterials paints the layout when it makes one.
  SetColor(levelId);
}

std::vector<Ref<SceneObject>> TinyBoardManager::InitTinyBoardSideBlock(
    const Grid<TinyTileItemData>& tiles, SceneObject* container) {
  std::vector<Ref<SceneObject>> sides;
  for (const auto& [cell, sideName] : InitTinyBoardSideData(tiles)) {
    const std::string name = boost::describe::enum_to_string(sideName, "");
    // The enum name is also the prefab's file name, so left_up_1 loads
    // "Prefabs/TinyTile/left_up_1", and renaming either breaks the lookup. A name seen for the
    // first time gets an empty entry, which the next line fills.
    Prefab& prefab = tilesPrefab[name];
    if (!prefab) prefab = Prefab::Load("Prefabs/TinyTile/" + name);
    // Pieces are made in the order of the outline data, each at the position of its tile, with x
    // as the row and y as the column.
    sides.emplace_back(prefab.Instantiate(container))
        ->SetLocalPosition(tiles.At(cell.x, cell.y).localPosition);
  }
  return sides;
}

int TinyBoardManager::UnlockTimes() const {
  return PelkConfigCache::Instance().RemoteConfig().misc_config.tiny_game_unlock_settle_times;
}

void TinyBoardManager::CheckUnlock() {
  TinyGameData& progress = Progress();
  // Reaching the number is enough: with a limit of 3 the third lost game unlocks the mode. Once
  // unlocked, it stays so even if the remote limit rises, and the hint is not raised again here.
  if (progress.TinyUnlcked || CommonDataManager::Instance().HistoryGameFailNums() < UnlockTimes()) {
    return;
  }
  progress.TinyUnlcked = true;
  progress.NeedShowNewHint = true;
}

// Works in two stages. Until the first ad has been granted, the answer is yes at kFirstAdLevel
// alone, and after that the elapsed time decides. Asking has a side effect: the yes at that level
// sets the flag, so a second call there already goes by time. Exactly at the limit the answer is
// still no.
bool TinyBoardManager::NeedPalyIntersAds() {
  auto& settings = CommonDataManager::Instance();
  if (settings.HasPlayedTinySettleAds()) {
    return (DateTime::Now() - lastPlayInterAds).TotalSeconds() >
           PelkConfigCache::Instance()
               .RemoteConfig()
               .misc_config.tiny_game_interstitial_ads_limit_time;
  }
  if (TinyGameMapManager::Instance().CurrentLevelId() != kFirstAdLevel) return false;
  settings.SetHasPlayedTinySettleAds(true);
  return true;
}

void TinyBoardManager::SetLastPlayInterAds() {
  // Before the first ad has been granted the time stays at its starting value.
  if (CommonDataManager::Instance().HasPlayedTinySettleAds()) lastPlayInterAds = DateTime::Now();
}

Routine TinyBoardManager::SetAllCompleteIcon() {
  const int count = TinyGameMapManager::Instance().TotalLevelCount();
  _sourceMat = MiniMapMaterial::Load("Materials/MiniMap");
  for (int levelId = 1; levelId <= count; ++levelId) {
    InitMaterials(levelId, "Sprites/TinySideAtlas/TinySide");
    // Lets a frame pass after each ten levels, but not after the last: 60 levels give five pauses,
    // after 10, 20, 30, 40 and 50.
    if (levelId % kThumbnailsPerFrame == 0 && levelId < count) co_await NextFrame();
  }
}

void TinyBoardManager::InitMaterials(int levelId, const std::string& atlas) {
  auto& levels = TinyGameMapManager::Instance();
  // Leaves before the map lookup below creates an entry, so an unplayable level has no thumbnail
  // and GetMaterial gives null for it.
  if (!levels.IsPlayable(levelId)) return;
  const TinyGameMapData& map = levels.GetTinyGameMapModelByLevelId(levelId);
  TinyImageRender& thumbnail = _tinyImageRenders[levelId];
  thumbnail.Id = levelId;
  thumbnail.ImageMaterial = _sourceMat;
  thumbnail.BoardSprite = Sprite::Find(atlas + "/" + levels.GetMapBorderNameByLevelId(levelId));
  for (int row = 0; row < map.row; ++row) {
    for (int column = 0; column < map.col; ++column) {
      const auto state = static_cast<TinyCellState>(map.gameTiles.At(row, column));
      if (state == TinyCellState::GameArea)
        thumbnail.Paint(row, column, TinyImageRender::kGameArea);
      if (state == TinyCellState::Lock) thumbnail.Paint(row, column, TinyImageRender::kLock);
    }
  }
  // The saved colours go over the bare picture painted above. SetColor renders when it succeeds,
  // so rendering here is for levels without a layout.
  if (!SetColor(levelId)) thumbnail.Render();
}

bool TinyBoardManager::SetColor(int levelId) {
  const auto& layouts = Progress().TinySaveGameData;
  const auto layout = layouts.find(std::to_string(levelId));
  const auto thumbnail = _tinyImageRenders.find(levelId);
  // Uses find on both maps so that asking about an unknown level adds no entry.
  if (layout == layouts.end() || thumbnail == _tinyImageRenders.end()) return false;
  for (const TinySaveBlockPieceModel& piece : layout->second.blocks) {
    thumbnail->second.Paint(piece.blockPieceX, piece.blockPieceY, piece.colorId);
  }
  thumbnail->second.Render();
  return true;
}

const MiniMapMaterial* TinyBoardManager::GetMaterial(int levelId) const {
  const auto thumbnail = _tinyImageRenders.find(levelId);
  // The pointer leads into the map's entry. A std::map does not move its entries, so it stays
  // valid while other levels are added.
  return thumbnail == _tinyImageRenders.end() ? nullptr : &thumbnail->second.ImageMaterial;
}

Sprite TinyBoardManager::GetSprite(int levelId) const {
  const auto thumbnail = _tinyImageRenders.find(levelId);
  return thumbnail == _tinyImageRenders.end() ? Sprite() : thumbnail->second.BoardSprite;
}

}  // namespace tarsel
