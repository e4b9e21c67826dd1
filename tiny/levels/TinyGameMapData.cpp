/*
 * Files cells under their block id by linear search, adding an entry at the first mention of an
 * id.
 */
#include "tiny/levels/TinyGameMapData.h"

#include <algorithm>

namespace tarsel {

void TinyBlockCells::Add(int id, TinyCell cell) {
  const auto entry = std::ranges::find(entries_, id, &Entry::id);
  (entry == entries_.end() ? entries_.emplace_back(Entry{id}) : *entry).cells.push_back(cell);
}

const std::vector<TinyCell>& TinyBlockCells::CellsOf(int id) const {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<TinyCell> none;
  const auto entry = std::ranges::find(entries_, id, &Entry::id);
  return entry == entries_.end() ? none : entry->cells;
}

}  // namespace tarsel
