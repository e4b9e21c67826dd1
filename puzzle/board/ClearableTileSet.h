#pragma once

#include <memory>
#include <utility>
#include <vector>
#include "platform/base/Ref.h"

namespace tarsel {

class Tile;
struct SmartFilterInfo;

enum class TileSetShape { Row = 0, Column = 1, Nine = 2 };

/// Cells that are cleared together once all are filled.
class ClearableTileSet {
 public:
  explicit ClearableTileSet(int index = 0, std::vector<Ref<Tile>> cells = {})
      : Index(index), tiles(std::move(cells)) {}
  virtual ~ClearableTileSet() = default;

  /// From left to right, or from top to bottom.
  const std::vector<Ref<Tile>>& Tiles() const { return tiles; }
  virtual TileSetShape GetTileSetShape() const = 0;
  /// Whether one block might cover the free cells: a run of up to five, or two single cells at
  /// most four apart. If so, they are left in `smartFilterInfo`.
  bool CanClearWithOneLuckyBlock(SmartFilterInfo& smartFilterInfo) const;

  /// The number of the row or column.
  int Index;

 private:
  std::vector<Ref<Tile>> tiles;
};

using ClearableTileSets = std::vector<std::shared_ptr<ClearableTileSet>>;

class Row final : public ClearableTileSet {
 public:
  using ClearableTileSet::ClearableTileSet;
  TileSetShape GetTileSetShape() const override { return TileSetShape::Row; }
};

class Column final : public ClearableTileSet {
 public:
  using ClearableTileSet::ClearableTileSet;
  TileSetShape GetTileSetShape() const override { return TileSetShape::Column; }
};

/// A 3 x 3 region. Events count these, but this board has none.
class NineNine final : public ClearableTileSet {
 public:
  using ClearableTileSet::ClearableTileSet;
  TileSetShape GetTileSetShape() const override { return TileSetShape::Nine; }
};

}  // namespace tarsel
