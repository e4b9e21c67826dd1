#pragma once

#include <optional>
#include <vector>

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"
#include "tiny/TinyGameData.h"
#include "tiny/levels/TinyGameMapData.h"

namespace tarsel {

class Image;
class TinyBlock;
class TinyTile;
struct Notification;

/// The Quest level in play: its tiles, outline and blocks, the hints and the first level's guide.
class TinyBoard : public Component {
 public:
  static constexpr float TileSize = 100;
  static constexpr const char* adPlace = "tinygame_hint";

  /// Builds the level in play. One that cannot be played leaves the board empty.
  void Setup();

  /// Empty handles stand for the cells outside the picture.
  const Grid<Ref<TinyTile>>& Tiles() const { return tiles; }
  /// In the order that settles ties between hints.
  const std::vector<Ref<TinyBlock>>& Blocks() const { return blocks; }
  const std::vector<Ref<SceneObject>>& TileSidesBlock() const { return tileSidesBlock; }
  const Prefab& BlockPiecePrefab() const { return blockPiecePrefab; }
  bool IsGuideLevel() const { return isGuideLevel; }

  // Each gives null where there is no tile.
  /// Rows and columns count from 1.
  TinyTile* FindTile(int row, int column) const;
  TinyTile* FindTile(Vec2 screenPosition) const;
  TinyTile* TileAt(TinyCell cell) const { return FindTile(cell.y + 1, cell.x + 1); }
  /// Where a tray cell lies in the tray's layer; both count from 1. Zero outside the tray.
  static Vec2 FindBlockTile(int trayRow, int trayColumn);

  /// Only cells that can take a piece light up.
  static void HighlightTileAsEmpty(TinyTile& tile);
  static void UnHighlightTile(TinyTile& tile);

  /// Makes the place of one block blink, for a hint or, with none left, for a video.
  void ShowBlockTip();
  void CancelAllTileTips();

  /// Lets the hand show the next block, or the same one again. Ends the guide after the last.
  void ShowTinyGuideHelp(bool enterNextGuide);
  void StopGuideAnimation();

  /// Lets every piece tumble off the screen.
  void OnLevelOverAnimation();
  /// The cell of every placed piece; for a won level, as they lay before they tumbled.
  TinySaveBlocksModel Layout() const;

 private:
  static constexpr int kNoBlock = -1;

  void Bind(Fields& fields) override;
  bool NeedsFrames() const override { return false; }
  void BuildTiles(const TinyGameMapData& map);
  void BuildBlocks(const TinyGameMapData& map);
  int ChooseBlock(bool skipHinted);
  void RevealPlace(TinyBlock& block);
  Routine PlayHolderVideo();
  Routine DoVideoChance();
  void OnVideoComplete(const Notification& notification);
  void PointAt(const TinyBlock& block);
  void EndGuide();

  Prefab tilePrefab;
  Prefab blockPiecePrefab;
  Ref<SceneObject> tilesContainer;
  Ref<SceneObject> blockTilesContainer;
  Ref<SceneObject> blocksContainer;
  Ref<Image> help_hand;
  Ref<SceneObject> guidePanel;

  Grid<Ref<TinyTile>> tiles;
  std::vector<Ref<TinyBlock>> blocks;
  std::vector<Ref<SceneObject>> tileSidesBlock;
  std::optional<TinySaveBlocksModel> wonLayout;

  int tinyBlockIndex = kNoBlock;
  bool isShowingVideoAds = false;
  RoutineHandle holderVideo;

  bool isGuideLevel = false;
  int nowCanMoveBlockId = kNoBlock;
  Tween guideHandSequence;
};

}  // namespace tarsel
