/*
 * Keeps the catalogue of block shapes in three constant tables keyed by block type: the cells of a
 * shape, the cell counts of types that may be dealt, and the type that a quarter turn leads to.
 * Each type with a count or a turn also has a grid, but not the other way round. IsKnown and
 * IsCounted tell beforehand whether GetChildPositionData and GetBlockTypePiecesCount will return
 * or throw, while TryGetRotateBlockType answers a missing entry with an empty optional. A new
 * shape may need an entry in all three tables.
 */
#include "puzzle/catalogue/BlockInformations.h"

#include <fmt/format.h>

#include <stdexcept>
#include <unordered_map>

namespace tarsel {
namespace {

using enum BlockType;

// Builds the table at the first call, once even if several threads arrive together. Nothing
// changes the map later, so the references that GetChildPositionData hands out stay valid. The
// picture alone decides the shape, not the size or angle in the name:
// DoubleLine1x2_NintyDegree_202 is "#/#", 2 rows by 1 column.
const std::unordered_map<BlockType, BlockGrid>& ChildPositionData() {
  // Gaps at the end of a row must be written out as '.', because a cell is looked up at row *
  // columns + column. "#./##" is stored as the four entries #.##, and row 1, column 0 is entry 1 *
  // 2 + 0 = 2, a filled cell.
  static const std::unordered_map<BlockType, BlockGrid> childPositionData = {
      {Single_101, BlockGrid("#")},
      {DoubleLine1x2_ZeroDegree_201, BlockGrid("##")},
      {DoubleLine1x2_NintyDegree_202, BlockGrid("#/#")},
      {Cross2x2_HundredAndEightyDegree_203, BlockGrid("#./.#")},
      {Cross2x2_ZeroDegree_204, BlockGrid(".#/#.")},
      {TripleLine1x3_ZeroDegree_301, BlockGrid("###")},
      {TripleLine1x3_NintyDegree_302, BlockGrid("#/#/#")},
      {ShortL2x2_NintyDegree_303, BlockGrid("##/#.")},
      {ShortL2x2_TwoHundredAndSeventyDegree_304, BlockGrid(".#/##")},
      {ShortL2x2_HundredAndEightyDegree_305, BlockGrid("##/.#")},
      {ShortL2x2_ZeroDegree_306, BlockGrid("#./##")},
      {Cross3x3_ZeroDegree_307, BlockGrid("..#/.#./#..")},
      {Cross3x3_HundredAndEightyDegree_308, BlockGrid("#../.#./..#")},
      {QuadrupleLine4x1_ZeroDegree_401, BlockGrid("####")},
      {QuadrupleLine4x1_NintyDegree_402, BlockGrid("#/#/#/#")},
      {MediumL2x3_NintyDegree_403, BlockGrid("###/#..")},
      {MediumL2x3_ZeroDegree_404, BlockGrid("#../###")},
      {MediumL2x3_HundredAndEightyDegree_405, BlockGrid("###/..#")},
      {MediumL2x3_TwoHundredAndSeventyDegree_406, BlockGrid("..#/###")},
      {MediumL2x3_FlipNintyDegree_407, BlockGrid("##/#./#.")},
      {MediumL2x3_FlipZeroDegree_408, BlockGrid("#./#./##")},
      {MediumL2x3_FlipHundredAndEightyDegree_409, BlockGrid("##/.#/.#")},
      {MediumL2x3_FlipTwoHundredAndSeventyDegree_410, BlockGrid(".#/.#/##")},
      {Z_HundredAndEightyDegree_411, BlockGrid(".##/##.")},
      {Z_TwoHundredAndSeventyDegree_412, BlockGrid("#./##/.#")},
      {Z_ZeroDegree_413, BlockGrid("##./.##")},
      {Z_NintyDegree_414, BlockGrid(".#/##/#.")},
      {ShortT3x2_ZeroDegree_415, BlockGrid("###/.#.")},
      {ShortT3x2_HundredAndEightyDegree_416, BlockGrid(".#./###")},
      {ShortT3x2_TwoHundredAndSeventyDegree_417, BlockGrid("#./##/#.")},
      {ShortT3x2_NintyDegree_418, BlockGrid(".#/##/.#")},
      {Square2x2_419, BlockGrid("##/##")},
      {Cross4x4_HundredAndEightyDegree_420, BlockGrid("#.../.#../..#./...#")},
      {Cross4x4_ZeroDegree_421, BlockGrid("...#/..#./.#../#...")},
      {QuintetLine1x5_ZeroDegree_501, BlockGrid("#####")},
      {QuintetLine1x5_NintyDegree_502, BlockGrid("#/#/#/#/#")},
      {LongL3x3_NintyDegree_503, BlockGrid("###/#../#..")},
      {LongL3x3_ZeroDegree_504, BlockGrid("#../#../###")},
      {LongL3x3_HundredAndEightyDegree_505, BlockGrid("###/..#/..#")},
      {LongL3x3_TwoHundredAndSeventyDegree_506, BlockGrid("..#/..#/###")},
      {LongT3x3_ZeroDegree_507, BlockGrid("###/.#./.#.")},
      {LongT3x3_HundredAndEightyDegree_508, BlockGrid(".#./.#./###")},
      {LongT3x3_NintyDegree_509, BlockGrid("..#/###/..#")},
      {LongT3x3_TwoHundredAndSeventyDegree_510, BlockGrid("#../###/#..")},
      {Cross5x5_ZeroDegree_511, BlockGrid("....#/...#./..#../.#.../#....")},
      {Cross5x5_HundredAndEightyDegree_512, BlockGrid("#..../.#.../..#../...#./....#")},
      {Plus3x3_ZeroDegree_513, BlockGrid(".#./###/.#.")},
      {Hole2x3_HundredAndEightyDegree_514, BlockGrid("###/#.#")},
      {Hole2x3_ZeroDegree_515, BlockGrid("#.#/###")},
      {Hole2x3_NintyDegree_516, BlockGrid("##/#./##")},
      {Hole2x3_TwoHundredAndSeventyDegree_517, BlockGrid("##/.#/##")},
      {Square3x3_901, BlockGrid("###/###/###")},
  };
  return childPositionData;
}

// Each number must equal the count of '#' in the type's picture, and nothing here compares the
// two: LongL3x3_NintyDegree_503, "###/#../#..", has 3 + 1 + 1 = 5. Being in the table matters in
// itself, since IsCounted only looks for the key, so a new entry also makes the type count as one
// that may be dealt.
const std::unordered_map<BlockType, int>& BlockPiecesCountDic() {
  // The Cross, MediumL, Z, T, Plus and Hole shapes have a grid but no count.
  static const std::unordered_map<BlockType, int> blockPiecesCountDic = {
      {Single_101, 1},
      {DoubleLine1x2_ZeroDegree_201, 2},
      {DoubleLine1x2_NintyDegree_202, 2},
      {TripleLine1x3_ZeroDegree_301, 3},
      {TripleLine1x3_NintyDegree_302, 3},
      {ShortL2x2_NintyDegree_303, 3},
      {ShortL2x2_TwoHundredAndSeventyDegree_304, 3},
      {ShortL2x2_HundredAndEightyDegree_305, 3},
      {ShortL2x2_ZeroDegree_306, 3},
      {QuadrupleLine4x1_ZeroDegree_401, 4},
      {QuadrupleLine4x1_NintyDegree_402, 4},
      {Square2x2_419, 4},
      {QuintetLine1x5_ZeroDegree_501, 5},
      {QuintetLine1x5_NintyDegree_502, 5},
      {LongL3x3_NintyDegree_503, 5},
      {LongL3x3_ZeroDegree_504, 5},
      {LongL3x3_HundredAndEightyDegree_505, 5},
      {LongL3x3_TwoHundredAndSeventyDegree_506, 5},
      {Square3x3_901, 9},
  };
  return blockPiecesCountDic;
}

// The angles in the names do not follow the order of the turns.
const std::unordered_map<BlockType, BlockType>& RotateType() {
  // A clockwise turn moves the cell (row, column) to (column, rows - 1 - row). For
  // ShortL2x2_NintyDegree_303, "##/#.", the cells (0,0), (0,1), (1,0) become (0,1), (1,1), (0,0),
  // which is "##/.#", type 305. Following the entries leads back to the start after two or four
  // turns, here 303, 305, 304, 306, 303. The single cell, both squares and the plus look the same
  // after a turn and have no entry.
  static const std::unordered_map<BlockType, BlockType> rotateType = {
      {DoubleLine1x2_ZeroDegree_201, DoubleLine1x2_NintyDegree_202},
      {DoubleLine1x2_NintyDegree_202, DoubleLine1x2_ZeroDegree_201},
      {Cross2x2_HundredAndEightyDegree_203, Cross2x2_ZeroDegree_204},
      {Cross2x2_ZeroDegree_204, Cross2x2_HundredAndEightyDegree_203},
      {TripleLine1x3_ZeroDegree_301, TripleLine1x3_NintyDegree_302},
      {TripleLine1x3_NintyDegree_302, TripleLine1x3_ZeroDegree_301},
      {ShortL2x2_NintyDegree_303, ShortL2x2_HundredAndEightyDegree_305},
      {ShortL2x2_TwoHundredAndSeventyDegree_304, ShortL2x2_ZeroDegree_306},
      {ShortL2x2_HundredAndEightyDegree_305, ShortL2x2_TwoHundredAndSeventyDegree_304},
      {ShortL2x2_ZeroDegree_306, ShortL2x2_NintyDegree_303},
      {Cross3x3_ZeroDegree_307, Cross3x3_HundredAndEightyDegree_308},
      {Cross3x3_HundredAndEightyDegree_308, Cross3x3_ZeroDegree_307},
      {QuadrupleLine4x1_ZeroDegree_401, QuadrupleLine4x1_NintyDegree_402},
      {QuadrupleLine4x1_NintyDegree_402, QuadrupleLine4x1_ZeroDegree_401},
      {MediumL2x3_NintyDegree_403, MediumL2x3_FlipHundredAndEightyDegree_409},
      {MediumL2x3_ZeroDegree_404, MediumL2x3_FlipNintyDegree_407},
      {MediumL2x3_HundredAndEightyDegree_405, MediumL2x3_FlipTwoHundredAndSeventyDegree_410},
      {MediumL2x3_TwoHundredAndSeventyDegree_406, MediumL2x3_FlipZeroDegree_408},
      {MediumL2x3_FlipNintyDegree_407, MediumL2x3_HundredAndEightyDegree_405},
      {MediumL2x3_FlipZeroDegree_408, MediumL2x3_NintyDegree_403},
      {MediumL2x3_FlipHundredAndEightyDegree_409, MediumL2x3_TwoHundredAndSeventyDegree_406},
      {MediumL2x3_FlipTwoHundredAndSeventyDegree_410, MediumL2x3_ZeroDegree_404},
      {Z_HundredAndEightyDegree_411, Z_TwoHundredAndSeventyDegree_412},
      {Z_TwoHundredAndSeventyDegree_412, Z_HundredAndEightyDegree_411},
      {Z_ZeroDegree_413, Z_NintyDegree_414},
      {Z_NintyDegree_414, Z_ZeroDegree_413},
      {ShortT3x2_ZeroDegree_415, ShortT3x2_NintyDegree_418},
      {ShortT3x2_HundredAndEightyDegree_416, ShortT3x2_TwoHundredAndSeventyDegree_417},
      {ShortT3x2_TwoHundredAndSeventyDegree_417, ShortT3x2_ZeroDegree_415},
      {ShortT3x2_NintyDegree_418, ShortT3x2_HundredAndEightyDegree_416},
      {Cross4x4_HundredAndEightyDegree_420, Cross4x4_ZeroDegree_421},
      {Cross4x4_ZeroDegree_421, Cross4x4_HundredAndEightyDegree_420},
      {QuintetLine1x5_ZeroDegree_501, QuintetLine1x5_NintyDegree_502},
      {QuintetLine1x5_NintyDegree_502, QuintetLine1x5_ZeroDegree_501},
      {LongL3x3_NintyDegree_503, LongL3x3_HundredAndEightyDegree_505},
      {LongL3x3_ZeroDegree_504, LongL3x3_NintyDegree_503},
      {LongL3x3_HundredAndEightyDegree_505, LongL3x3_TwoHundredAndSeventyDegree_506},
      {LongL3x3_TwoHundredAndSeventyDegree_506, LongL3x3_ZeroDegree_504},
      {LongT3x3_ZeroDegree_507, LongT3x3_NintyDegree_509},
      {LongT3x3_HundredAndEightyDegree_508, LongT3x3_TwoHundredAndSeventyDegree_510},
      {LongT3x3_NintyDegree_509, LongT3x3_HundredAndEightyDegree_508},
      {LongT3x3_TwoHundredAndSeventyDegree_510, LongT3x3_ZeroDegree_507},
      {Cross5x5_ZeroDegree_511, Cross5x5_HundredAndEightyDegree_512},
      {Cross5x5_HundredAndEightyDegree_512, Cross5x5_ZeroDegree_511},
      {Hole2x3_HundredAndEightyDegree_514, Hole2x3_TwoHundredAndSeventyDegree_517},
      {Hole2x3_ZeroDegree_515, Hole2x3_NintyDegree_516},
      {Hole2x3_NintyDegree_516, Hole2x3_HundredAndEightyDegree_514},
      {Hole2x3_TwoHundredAndSeventyDegree_517, Hole2x3_ZeroDegree_515},
  };
  return rotateType;
}

// Serves the lookups that have no answer for a missing type. The result refers into the table,
// which must therefore outlive it; both callers pass tables that are never changed.
template <class Value>
const Value& Require(const std::unordered_map<BlockType, Value>& table, BlockType type,
                     const char* what) {
  const auto found = table.find(type);
  if (found == table.end()) {
    // The type is given as a number, since a value that names no shape has no name to print.
    throw std::out_of_range(fmt::format("Block type {} has no {}", static_cast<int>(type), what));
  }
  return found->second;
}

}  // namespace

bool BlockInformations::IsKnown(BlockType type) { return ChildPositionData().contains(type); }

// Narrower than IsKnown: Z_ZeroDegree_413 has a grid but no count, so it is known and not counted.
bool BlockInformations::IsCounted(BlockType type) { return BlockPiecesCountDic().contains(type); }

const BlockGrid& BlockInformations::GetChildPositionData(BlockType type) {
  return Require(ChildPositionData(), type, "grid");
}

// An unknown type gives an empty result just as a symmetrical shape does, so the result cannot be
// used to check a type; IsKnown does that.
std::optional<BlockType> BlockInformations::TryGetRotateBlockType(BlockType source) {
  const auto found = RotateType().find(source);
  if (found == RotateType().end()) return std::nullopt;
  return found->second;
}

// Reads the same table as TryGetRotateBlockType, so true here means that a turn will yield a type.
bool BlockInformations::CanRotateBlockType(BlockType type) { return RotateType().contains(type); }

// Uses the count table and not the grid, so even a known shape such as Plus3x3_ZeroDegree_513
// throws.
int BlockInformations::GetBlockTypePiecesCount(BlockType type) {
  return Require(BlockPiecesCountDic(), type, "cell count");
}

}  // namespace tarsel
