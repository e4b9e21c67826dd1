/*
 * Arranges an object's active children in rows and columns sized by the largest child in each. A
 * rebuild measures first, then may resize its own object, and only then places the children, since
 * alignment depends on the final rectangle. No measurement is kept, so the next rebuild picks up a
 * child that grew.
 */
#include "platform/ui/LayoutGroup.h"

#include <numeric>

namespace tarsel {
namespace {

float Span(const std::vector<float>& lengths, float gap) {
  return std::accumulate(lengths.begin(), lengths.end(), 0.f) +
         gap * static_cast<float>(std::max<std::ptrdiff_t>(std::ssize(lengths) - 1, 0));
}

}  // namespace

TARSEL_COMPONENT(LayoutGroup);

void LayoutGroup::Bind(Fields& fields) {
  fields.BindChoice("direction", direction_, {"horizontal", "vertical", "grid"});
  fields.Bind("columns", columns_);
  fields.Bind("spacing", spacing_);
  fields.Bind("padding", padding_);
  fields.Bind("align", align_);
  fields.Bind("fitWidth", fitWidth_);
  fields.Bind("fitHeight", fitHeight_);
  if (columns_ < 1) fields.Fail("a grid needs a column");
}

// A row and a column are grids too: of one row, and of one column.
void LayoutGroup::Rebuild() {
  std::vector<SceneObject*> children = Object()->Children();
  std::erase_if(children, [](const SceneObject* child) {
    return !child->ActiveSelf() || child->IsBeingDestroyed();
  });
  size_t columns = columns_;
  if (direction_ == Direction::Vertical) columns = 1;
  // At least one column, even without children, because the code below divides by the count.
  if (direction_ == Direction::Horizontal) columns = std::max<size_t>(children.size(), 1);

  std::vector<float> widths(std::min(columns, children.size()));
  // Rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
  std::vector<float> heights((children.size() + columns - 1) / columns);
  for (size_t i = 0; i < children.size(); ++i) {
    auto* nested = children[i]->GetComponent<LayoutGroup>();
    // A nested group may resize its object here, so it has to run before that size is read.
    if (nested && nested->Enabled()) nested->Rebuild();
    const Vec2 size = children[i]->Size();
    widths[i % columns] = std::max(widths[i % columns], size.x);
    heights[i / columns] = std::max(heights[i / columns], size.y);
  }

  const Vec2 needed{Span(widths, spacing_.x) + padding_.left + padding_.right,
                    Span(heights, spacing_.y) + padding_.top + padding_.bottom};
  if (fitWidth_ || fitHeight_) {
    const Vec2 size = Object()->Size();
    Object()->SetSize({fitWidth_ ? needed.x : size.x, fitHeight_ ? needed.y : size.y});
  }
  const Rect rect = Object()->LocalRect();
  const Vec2 corner = rect.Min() + (rect.Size() - needed) * align_;

  // Starts one gap above the first row, since each row start below takes off a gap along with the
  // row's height.
  Vec2 cell{0, corner.y + needed.y - padding_.top + spacing_.y};
  for (size_t i = 0; i < children.size(); ++i) {
    const Vec2 cellSize{widths[i % columns], heights[i / columns]};
    if (i % columns == 0) cell = {corner.x + padding_.left, cell.y - spacing_.y - cellSize.y};
    const Vec2 size = children[i]->Size();
    // Places the pivot: a child 20 wide in a cell 50 wide, with align and pivot 0.5, lands at 15 +
    // 10 = 25.
    children[i]->SetLocalPosition(cell + (cellSize - size) * align_ + size * children[i]->Pivot());
    cell.x += cellSize.x + spacing_.x;
  }
}

}  // namespace tarsel
