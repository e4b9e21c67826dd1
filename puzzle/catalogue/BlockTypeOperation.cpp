/*
 * Compares block types by shape family and judges their size.
 */
#include "puzzle/catalogue/BlockTypeOperation.h"

#include <boost/describe/enum_to_string.hpp>
#include <string_view>
#include "core/config/GameConst.h"
#include "puzzle/catalogue/BlockInformations.h"

namespace tarsel {
namespace {

// Cuts the enumerator's name at its first underscore: LongL3x3_NintyDegree_503 gives LongL3x3.
// Renaming an enumerator can therefore change which types count as the same shape.
std::string_view ShapeFamily(BlockType type) {
  const std::string_view name = boost::describe::enum_to_string(type, "");
  return name.substr(0, name.find('_'));
}

}  // namespace

bool BlockTypeOperation::IsSameShape(BlockType a, BlockType b) {
  return a == b || ShapeFamily(a) == ShapeFamily(b);
}

bool BlockTypeOperation::IsSingleManyPieceCount(BlockType type) {
  return BlockInformations::GetBlockTypePiecesCount(type) >= GameConst::ManyPiecesCountOfSingle;
}

}  // namespace tarsel
