/*
 * Builds the tiles, outline and tray blocks of the current level, then runs its hints, guide and
 * closing animation. Hints and guide both pick a block through ChooseBlock and light its solution
 * cells through RevealPlace, either at once or after a rewarded video. The index of the picked
 * block is stored because the video's answer arrives later. Layout reads the placed pieces until
 * the level is won, and from then on returns the copy taken before they tumbled.
 */
#include "tiny/board/TinyBoard.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "ads_analytics/ads/AdRewardManager.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/events/MessageCenter.h"
#include "core/events/NotificationManager.h"
#include "platform/base/Log.h"
#include "platform/ui/Image.h"
#include "screens/widgets/HintAnimations.h"
#include "tiny/TinyBoardManager.h"
#include "tiny/blocks/TinyBlock.h"
#include "tiny/blocks/TinyBlockManager.h"
#include "tiny/blocks/TinyBlockPiece.h"
#include "tiny/board/TinyTile.h"
#include "tiny/levels/TinyGameMapManager.h"
#include "tiny/screens/TinyGameView.h"

namespace tarsel {
namespace {

/// Screen units in a second.
constexpr float kGuideHandSpeed = 450;
// The tray cell, counted from 1, that lies on the origin of the tray's layer.
constexpr int kTrayOriginRow = 3;
constexpr int kTrayOriginColumn = 14;

}  // namespace

TARSEL_COMPONENT(TinyBoard);

void TinyBoard::Bind(Fields& fields) {
  fields.Bind("tilePrefab", tilePrefab);
  fields.Bind("blockPiecePrefab", blockPiecePrefab);
  fields.Bind("tilesContainer", tilesContainer);
  fields.Bind("blockTilesContainer", blockTilesContainer);
  fields.Bind("blocksContainer", blocksContainer);
  fields.Bind("help_hand", help_hand);
  fields.Bind("guidePanel", guidePanel);
}

void TinyBoard::Setup() {
  tiles = {};
  blocks.clear();
  tileSidesBlock.clear();
  wonLayout.reset();
  tinyBlockIndex = kNoBlock;

  auto& levels = TinyGameMapManager::Instance();
  levels.SetCurrentLevelId(levels.CurrentLevelId());  // raises "none chosen" to the first level
  if (!levels.IsPlayable(levels.CurrentLevelId())) return;
  const TinyGameMapData& map = levels.GetTinyGameMapModelByLevelId(levels.CurrentLevelId());
  BuildTiles(map);
  BuildBlocks(map);

  TinyGameData& progress = TinyBoardManager::Progress();
  progress.Statistics().InitialBlock = static_cast<int>(blocks.size());
  if (progress.IsGuideLevel) {
    guidePanel->SetActive(true);
    // This must be set before the guide starts: ShowBlockTip reads it to reveal the place without
    // using up a hint or asking for a video.
    isGuideLevel = true;
    ShowTinyGuideHelp(true);
  }
}

void TinyBoard::BuildTiles(const TinyGameMapData& map) {
  tiles = Grid<Ref<TinyTile>>(map.row, map.col);
  Grid<TinyTileItemData> tileItemDatas(map.row, map.col);
  for (int row = 0; row < map.row; ++row) {
    for (int column = 0; column < map.col; ++column) {
      const auto state = static_cast<TinyCellState>(map.gameTiles.At(row, column));
      if (state == TinyCellState::Empty) continue;
      // Centres the picture on the container's origin: on a 4 by 4 map, row 0, column 0 lies at
      // (-150, 150).
      const Vec2 centre =
          Vec2{column + 0.5f - map.col / 2.f, map.row / 2.f - row - 0.5f} * TileSize;
      auto* tile = tilePrefab.Instantiate<TinyTile>(tilesContainer);
      tile->SetCoordinates(row, column);
      tile->Object()->SetLocalPosition(centre);
      tile->Object()->SetName(fmt::format("({},{})", row, column));
      tile->Setup(state);
      tiles.At(row, column) = tile;
      tileItemDatas.At(row, column) = {state, centre};
    }
  }
  // The outline depends on neighbouring cells, so it waits until the whole grid is filled.
  tileSidesBlock =
      TinyBoardManager::Instance().InitTinyBoardSideBlock(tileItemDatas, blocksContainer);
}

void TinyBoard::BuildBlocks(const TinyGameMapData& map) {
  for (const auto& [id, cells] : map.gameBlocks.Entries()) {
    // The block is created in the tray's layer because its Setup computes a position local to that
    // layer; only then does it move to the blocks' own container.
    TinyBlock* block = TinyBlockManager::InstantiateBlock(cells, id, blockTilesContainer);
    block->Object()->SetParent(blocksContainer);
    // Together with the reversal below, blocks arriving as 1, 2, 3, 4 end up as 4, 2, 1, 3.
    blocks.emplace_back(block);
    // After every block, not once at the end: the hints come in the order that this gives.
    std::ranges::reverse(blocks);
  }
}

TinyTile* TinyBoard::FindTile(int row, int column) const {
  if (tiles.Cells().empty()) Log::Error("Null Tiles.");
  // A cell inside the grid but outside the picture has an empty handle, so it gives null as well.
  return tiles.Contains(row - 1, column - 1) ? tiles.At(row - 1, column - 1).Get() : nullptr;
}

TinyTile* TinyBoard::FindTile(Vec2 screenPosition) const {
  const Vec2 cells =
      tilesContainer->WorldToLocal(screenPosition + Vec2{TileSize / 2, 0}) / TileSize;
  if (std::abs(cells.x) > tiles.Columns() / 2.f || std::abs(cells.y) > tiles.Rows() / 2.f) {
    return nullptr;
  }
  // The result counts from 1. On a 4 by 4 board, cells of (-0.5, 0.5) give row 2 - 0 = 2 and
  // column 2 + 0 = 2. The limits x = -2 and y = 2 pass the check above but give 0, for which the
  // other overload returns null.
  return FindTile(tiles.Rows() / 2 - static_cast<int>(std::floor(cells.y)),
                  tiles.Columns() / 2 + static_cast<int>(std::ceil(cells.x)));
}

Vec2 TinyBoard::FindBlockTile(int trayRow, int trayColumn) {
  if (trayRow < 1 || trayRow > TinyGameMapData::kTrayRows || trayColumn < 1 ||
      trayColumn > TinyGameMapData::kTrayColumns) {
    return {};
  }
  constexpr float kPitch = TileSize * TinyBlock::BlockInBlockPanelScale;
  // The pitch is 100 * 0.45 = 45, so row 4, column 16 lies at (90, -45).
  return {(trayColumn - kTrayOriginColumn) * kPitch, (kTrayOriginRow - trayRow) * kPitch};
}

void TinyBoard::HighlightTileAsEmpty(TinyTile& tile) {
  if (tile.TileType() == TinyCellState::GameArea) tile.HighlightTileAsEmpty();
}

void TinyBoard::UnHighlightTile(TinyTile& tile) { tile.UnHighlightTile(); }

// Prefers the misplaced block whose place is most open. The first candidate is not recounted, and
// competes with whatever count it last had.
int TinyBoard::ChooseBlock(bool skipHinted) {
  int choice = kNoBlock;
  for (int i = 0; i < std::ssize(blocks); ++i) {
    TinyBlock& block = *blocks[i];
    if (block.IsBlockInRightPos() || (skipHinted && block.HasHintBlockTips())) continue;
    // Only a strictly greater count replaces the choice, so the earlier block wins a tie.
    if (choice == kNoBlock ||
        block.RefreshEmptyTipsTilesCount() > blocks[choice]->EmptyBlockTipsTileCount()) {
      choice = i;
    }
  }
  return choice;
}

void TinyBoard::ShowBlockTip() {
  // Normal play passes over blocks already hinted; the guide may show one again.
  tinyBlockIndex = ChooseBlock(!isGuideLevel);
  if (tinyBlockIndex == kNoBlock) return;
  if (isGuideLevel) return RevealPlace(*blocks[tinyBlockIndex]);

  TinyGameData& progress = TinyBoardManager::Progress();
  TinyCurrentGameInfoModel& statistics = progress.Statistics();
  // Read before the count drops, because the event below still needs to know how this hint was
  // paid for.
  const bool isFree = progress.TinyHintNums > 0;
  if (isFree) {
    --progress.TinyHintNums;
    RevealPlace(*blocks[tinyBlockIndex]);
    MessageCenter::DispatchEvent(Message::Tiny_Hint_Props_Count_Change);
  } else {
    ++statistics.WatchVideoNums;
    // A new request replaces the routine of the previous one.
    holderVideo.Stop();
    holderVideo = StartRoutine(PlayHolderVideo());
  }
  ++statistics.UsePropNums;
  YuvEventTrackHelper::Get("use_hint_prop")
      .UseHintProp(TinyGameMapManager::Instance().CurrentLevelId(), isFree ? "free" : "video",
                   progress.TinyHintNums, statistics.InitialBlock, statistics.BlockNums)
      .Send();
}

// The mark set here makes later hints in normal play choose another block.
void TinyBoard::RevealPlace(TinyBlock& block) {
  for (const TinyCell cell : block.TipsBlockPieces()) TileAt(cell)->ShowTileTips(block.ColorId());
  block.SetHasHintBlockTips(true);
}

void TinyBoard::CancelAllTileTips() {
  // Blocks keep their hinted mark, so closing the tips does not make them eligible for a hint
  // again.
  for (TinyTile* tile : tiles.Cells()) {
    if (tile) tile->CloseTileTips();
  }
}

Routine TinyBoard::PlayHolderVideo() {
  if (AdRewardManager::Instance().CanShowVideoAd(adPlace)) {
    co_await DoVideoChance();
  } else {
    Object()->GetComponentInParent<TinyGameView>()->ShowHintNoAdsTip();
  }
}

Routine TinyBoard::DoVideoChance() {
  // Raised before the video is requested, so that an answer arriving during that call is not
  // overwritten; OnVideoComplete lowers it and so ends the wait below.
  isShowingVideoAds = true;
  ++TinyBoardManager::Progress().Statistics().WatchVideoNums;
  TinyBoardManager::Instance().SetLastPlayInterAds();
  auto& notifications = NotificationManager::Instance();
  // Prevents a second registration when an earlier request is still waiting for its answer.
  if (!notifications.HasEventListener(NotifyConstant::VideoComplete)) {
    notifications.RegisterListener(NotifyConstant::VideoComplete,
                                   {this, &TinyBoard::OnVideoComplete});
  }
  AdRewardManager::Instance().ShowVideoAds(adPlace);
  co_await While([this] { return isShowingVideoAds; });
}

void TinyBoard::OnVideoComplete(const Notification& notification) {
  // The listener serves one answer; the next video registers it again.
  NotificationManager::Instance().RemoveListener(NotifyConstant::VideoComplete);
  const bool isRewarded = std::any_cast<bool>(notification.param.at(0));
  if (isRewarded && tinyBlockIndex != kNoBlock) RevealPlace(*blocks[tinyBlockIndex]);
  // Lowered without a reward too, or the waiting routine would never finish.
  isShowingVideoAds = false;
}

// With false, the hand points again at the block chosen before, and no new place is revealed.
void TinyBoard::ShowTinyGuideHelp(bool enterNextGuide) {
  if (enterNextGuide) nowCanMoveBlockId = ChooseBlock(false);
  if (nowCanMoveBlockId == kNoBlock) return EndGuide();

  TinyBlock& chosen = *blocks[nowCanMoveBlockId];
  // The chosen block alone can be moved, which holds the player to the step shown.
  for (TinyBlock* block : blocks) block->SetCanMove(block == &chosen);
  PointAt(chosen);
  // ShowBlockTip chooses for itself, but arrives at the same block because no tile has changed in
  // between.
  if (enterNextGuide) ShowBlockTip();
  YuvEventTrackHelper::Get("show_tinygame_guide")
      .ShowTinygameGuide(fmt::format("Step{}", nowCanMoveBlockId + 1))
      .Send();
}

void TinyBoard::PointAt(const TinyBlock& block) {
  const Vec2 from = block.TinyBlockPieces().front()->Object()->Position();
  const Vec2 to = TileAt(block.TipsBlockPieces().front())->Object()->Position();
  guideHandSequence.Kill();
  // Dividing by the speed keeps the hand's pace equal over any distance: 900 units take 2 seconds.
  guideHandSequence = LoopFinger(*help_hand, from, to, Distance(from, to) / kGuideHandSpeed);
}

void TinyBoard::StopGuideAnimation() {
  guideHandSequence.Kill();
  help_hand->Object()->SetActive(false);
}

void TinyBoard::EndGuide() {
  guidePanel->SetActive(false);
  isGuideLevel = false;
  nowCanMoveBlockId = 0;
  TinyGameData& progress = TinyBoardManager::Progress();
  // Cleared in the progress as well, since Setup starts the guide from that flag.
  progress.IsGuideLevel = false;
  progress.NeedShowNewHint = false;
}

void TinyBoard::OnLevelOverAnimation() {
  // Taken before the pieces drop, because they are destroyed and could no longer tell their cells.
  wonLayout = Layout();
  int leftmost = tiles.Columns();
  int rightmost = 0;
  for (const TinySaveBlockPieceModel& piece : wonLayout->blocks) {
    leftmost = std::min(leftmost, piece.blockPieceY);
    rightmost = std::max(rightmost, piece.blockPieceY);
  }
  // Here blockPieceY is a column. Pieces in columns 2 to 7 give (2 + 7) / 2 = 4, so columns up to
  // 4 drift one way and the rest the other.
  const int middle = (leftmost + rightmost) / 2;
  for (TinyBlock* block : blocks) {
    for (TinyBlockPiece* piece : block->TinyBlockPieces()) piece->DoDrop(middle);
  }
}

TinySaveBlocksModel TinyBoard::Layout() const {
  if (wonLayout) return *wonLayout;
  TinySaveBlocksModel layout;
  for (const TinyBlock* block : blocks) {
    // Pieces without a tile, such as those of a block returned to the tray, add no entry.
    for (const TinyTile* tile : block->CastedTiles()) {
      layout.blocks.push_back({block->ColorId(), tile->XCoordinate(), tile->YCoordinate()});
    }
  }
  return layout;
}

}  // namespace tarsel
