#pragma once

#include <any>
#include <vector>

#include "platform/animation/Curve.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace tarsel {

class ScrollView;

/// Base of the views of a `RecyclingList`.
class ListItem : public Component {
 public:
  /// The position of the shown element in the list's data.
  int Index() const { return index_; }
  /// `T` is the element type given to `SetData`.
  template <class T>
  const T& Data() const {
    return std::any_cast<const T&>(data_);
  }

 protected:
  /// The view was handed an element.
  virtual void OnRenderer() = 0;

 private:
  friend class RecyclingList;
  int index_ = -1;
  std::any data_;
};

/// A long list shown by a few views. It sits on the content of a `ScrollView`.
/// Fields: item (an inactive child with a `ListItem`, whose size is the cell's), columns, spacing,
/// padding (top and bottom count).
class RecyclingList final : public Component {
 public:
  template <class T>
  void SetData(const std::vector<T>& elements) {
    SetElements(std::vector<std::any>(elements.begin(), elements.end()));
  }
  int Count() const { return static_cast<int>(elements_.size()); }
  /// Hands every shown view its element again.
  void Refresh();
  /// The views in use, by index.
  std::vector<ListItem*> Items() const;

  /// From one row to the next.
  float RowPitch() const;
  /// The centre of an element's cell, from the middle of the content's top edge.
  Vec2 PositionOf(int index) const;
  /// The scroll offset that has the element's row at the top, as far as the list's end allows.
  float OffsetOf(int index) const;
  void LocateAt(int index);
  Tween ScrollTo(int index, float duration, const Curve& easing);
  ScrollView* Scroll() const;

 private:
  void Bind(Fields& fields) override;
  void LateUpdate() override { ShowVisible(); }
  void SetElements(std::vector<std::any> elements);
  void MoveTo(float offset);
  void ShowVisible();
  ListItem* SpareView();

  Ref<SceneObject> item_;
  int columns_ = 1;
  Vec2 spacing_;
  Insets padding_;
  std::vector<std::any> elements_;
  std::vector<Ref<ListItem>> views_;
  Tween scrolling_;
};

}  // namespace tarsel
