/*
 * Shows a long data set through a pool of views that are moved and refilled as the content
 * scrolls. The content gets the height of all rows, so the scroll view behaves as if every element
 * existed, while views are created only for the rows in sight. A view's `index_` ties it to an
 * element, and -1 marks it as spare. All scrolling and data changes end in `ShowVisible`, which
 * also runs late in each frame.
 */
#include "platform/ui/RecyclingList.h"

#include "platform/ui/ScrollView.h"

namespace tarsel {

TARSEL_COMPONENT(RecyclingList);

void RecyclingList::Bind(Fields& fields) {
  fields.Bind("item", item_);
  fields.Bind("columns", columns_);
  fields.Bind("spacing", spacing_);
  fields.Bind("padding", padding_);
  if (!item_->GetComponent<ListItem>()) fields.Fail("the list's item is no ListItem");
  if (!Scroll()) fields.Fail("a list belongs inside a ScrollView");
  // Both values serve as divisors later.
  if (columns_ < 1 || RowPitch() <= 0) fields.Fail("the list's cells have no size");
}

ScrollView* RecyclingList::Scroll() const { return Object()->GetComponentInParent<ScrollView>(); }

float RecyclingList::RowPitch() const { return item_->Size().y + spacing_.y; }

// Columns are counted from the middle: with 2 columns they lie at -0.5 and 0.5 of a column step,
// with 3 at -1, 0 and 1.
Vec2 RecyclingList::PositionOf(int index) const {
  const int row = index / columns_;
  const float fromMiddle =
      static_cast<float>(index % columns_) - static_cast<float>(columns_ - 1) / 2;
  return {fromMiddle * (item_->Size().x + spacing_.x),
          -padding_.top - static_cast<float>(row) * RowPitch() - item_->Size().y / 2};
}

float RecyclingList::OffsetOf(int index) const {
  const int row = index / columns_;
  return std::clamp(static_cast<float>(row) * RowPitch(), 0.f, Scroll()->MaxOffset());
}

void RecyclingList::SetElements(std::vector<std::any> elements) {
  elements_ = std::move(elements);
  const int rows = (Count() + columns_ - 1) / columns_;
  // Each row counts a gap, so the one after the last row is taken off. The lower bound covers an
  // empty list, which would otherwise get minus one gap.
  const float height = std::max(static_cast<float>(rows) * RowPitch() - spacing_.y, 0.f);
  Object()->SetSize({Object()->Size().x, padding_.top + height + padding_.bottom});
  // Setting the same offset again clamps it to the new height, as a shorter list may have left it
  // past the end.
  Scroll()->SetOffset(Scroll()->Offset());
  Refresh();
}

void RecyclingList::Refresh() {
  // Marked as spare, the views lose their elements, so `ShowVisible` has to hand them out anew.
  for (const auto& view : views_) view->index_ = -1;
  ShowVisible();
}

std::vector<ListItem*> RecyclingList::Items() const {
  std::vector<ListItem*> items;
  for (const auto& view : views_) {
    if (view->index_ >= 0) items.push_back(view);
  }
  // The pool is in order of creation, which says nothing about the elements shown.
  std::ranges::sort(items, {}, &ListItem::Index);
  return items;
}

void RecyclingList::MoveTo(float offset) {
  Scroll()->SetOffset(offset);
  ShowVisible();
}

void RecyclingList::LocateAt(int index) {
  scrolling_.Kill();
  MoveTo(OffsetOf(index));
}

Tween RecyclingList::ScrollTo(int index, float duration, const Curve& easing) {
  scrolling_.Kill();
  // The target is worked out once, at the start; each step then clamps its offset and fills the
  // rows at once.
  scrolling_ = Tween::Value(this, Scroll()->Offset(), OffsetOf(index), duration,
                            [this](float offset) { MoveTo(offset); });
  return scrolling_.SetEase(easing);
}

ListItem* RecyclingList::SpareView() {
  for (const auto& view : views_) {
    if (view->index_ < 0) return view;
  }
  SceneObject* object = Instantiate(item_, Object());
  // Hung from the middle of the top edge, the point from which `PositionOf` measures.
  object->SetAnchor({0.5f, 1});
  object->SetSize(item_->Size());
  return views_.emplace_back(object->GetComponent<ListItem>());
}

void RecyclingList::ShowVisible() {
  const ScrollView* scroll = Scroll();
  // Floor matters above the first row: with padding 10 and pitch 100, depth 0 gives row -1, where
  // a plain cast would give 0.
  const auto rowAt = [this](float depth) {
    return static_cast<int>(std::floor((depth - padding_.top) / RowPitch()));
  };
  const float bottom = scroll->Offset() + scroll->Object()->Size().y;
  // With 2 columns, pitch 100, no padding, offset 250 and a view 300 high, rows 2 to 5 show:
  // elements 4 up to, but not including, 12.
  const int first = std::max(rowAt(scroll->Offset()) * columns_, 0);
  const int end = std::min((rowAt(bottom) + 1) * columns_, Count());

  // Views out of sight are freed before the loop below, so that it can reuse them.
  for (const auto& view : views_) {
    if (view->index_ < first || view->index_ >= end) view->index_ = -1;
  }
  for (int index = first; index < end; ++index) {
    // An element already on show keeps its view untouched; `Refresh` is the way to renew it.
    if (std::ranges::any_of(views_, [&](const auto& view) { return view->index_ == index; })) {
      continue;
    }
    ListItem* view = SpareView();
    view->index_ = index;
    view->data_ = elements_[index];
    SceneObject* object = view->Object();
    // `PositionOf` gives the cell's centre, but the object is placed by its pivot. A pivot at the
    // top, for one, moves it up by half its height.
    object->SetAnchoredPosition(PositionOf(index) +
                                object->Size() * (object->Pivot() - Vec2{0.5f, 0.5f}));
    object->SetActive(true);
    view->OnRenderer();
  }
  // Done last, so that a view reused in this pass is not switched off and on.
  for (const auto& view : views_) {
    if (view->index_ < 0) view->Object()->SetActive(false);
  }
}

}  // namespace tarsel
