#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/base/Transform.h"

namespace tarsel {

class Component;
struct ObjectTemplate;

/// A named node of the scene tree, with a rectangle and components. Children draw in order, above
/// their parent. Pointers from these operations are good until the end of the frame; keep a `Ref`.
class SceneObject final : public Tracked {
 public:
  ~SceneObject() override;

  /// An empty, active object as the last child of `parent` (none: the top of the scene).
  static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
  /// The object that covers the screen and holds everything else.
  static SceneObject& Root();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  /// `Destroy` was called on this object or one above it.
  bool IsBeingDestroyed() const;

  // The tree.
  SceneObject* Parent() const { return parent_; }
  /// Becomes the last child. With `keepWorld` it keeps its place, size and turn on the screen.
  void SetParent(SceneObject* parent, bool keepWorld = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject* Child(int index) const { return children_.at(index).get(); }
  /// A copy of the list, safe to walk while the tree changes.
  std::vector<SceneObject*> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount() - 1); }
  /// The child at a path such as "fill/fill_end", active or not; null when there is none.
  SceneObject* Find(std::string_view path) const;
  /// This object or the nearest one below it with that name, active or not.
  SceneObject* FindDescendant(std::string_view name);
  bool IsInside(const SceneObject* ancestor) const;

  /// An object with an order is drawn and hit, with all below it, in that layer instead of its
  /// parent's. Higher layers are on top; the scene is layer 0.
  std::optional<int> SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(std::optional<int> order) { sortingOrder_ = order; }

  // Components.
  template <class T>
  T* AddComponent() {
    auto component = std::make_unique<T>();
    T* added = component.get();
    Attach(std::move(component));
    return added;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// On this object or below it, depth first.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    Collect(found, includeInactive);
    return found;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    const auto found = GetComponentsInChildren<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
  }
  /// On this object or above it.
  template <class T>
  T* GetComponentInParent() const {
    if (T* own = GetComponent<T>()) return own;
    return parent_ ? parent_->GetComponentInParent<T>() : nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The rectangle. Anchors are fractions of the parent's rectangle, the pivot of its own.
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMin(Vec2 anchor) { anchorMin_ = anchor; }
  void SetAnchorMax(Vec2 anchor) { anchorMax_ = anchor; }
  void SetAnchor(Vec2 anchor) { anchorMin_ = anchorMax_ = anchor; }
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) { pivot_ = pivot; }
  /// The pivot's offset from the anchors.
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
  /// The size beyond the span of the anchors; simply the size when they coincide.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 size) { sizeDelta_ = size; }
  Vec2 Size() const;
  void SetSize(Vec2 size);
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale) { scale_ = scale; }
  void SetScale(float scale) { scale_ = {scale, scale}; }
  /// Degrees, counter-clockwise, relative to the parent.
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees) { rotation_ = degrees; }

  /// The pivot's offset from the parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  /// The pivot's place on the screen.
  Vec2 Position() const { return WorldTransform().origin; }
  void SetPosition(Vec2 position);
  Vec2 WorldScale() const;
  /// The rectangle around its own pivot.
  Rect LocalRect() const;
  /// The upright box that the rectangle covers on the screen.
  Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
  Transform WorldTransform() const;
  Vec2 LocalToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
  Vec2 WorldToLocal(Vec2 world) const { return WorldTransform().Unapply(world); }
  bool ContainsPoint(Vec2 world) const;

  /// For walks down the tree, which know the parent's `LocalRect` already.
  Rect LocalRectIn(const Rect& parentRect) const;
  Transform LocalTransformIn(const Rect& parentRect) const;

  /// How a control shows its state without touching the scale and colours that the game animates.
  struct Feedback {
    float scale = 1;
    float brightness = 1;
  } feedback;

 private:
  friend class SceneGraph;
  friend class TemplateBuilder;

  explicit SceneObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<SceneObject> Detach();
  void RefreshActivation();
  void SpreadActivation(std::vector<Component*>& affected);
  Rect ParentRect() const;
  Vec2 AnchorPointIn(const Rect& parentRect) const;

  template <class T>
  void Collect(std::vector<T*>& found, bool includeInactive) const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& child : children_) {
      if (includeInactive || child->activeSelf_) child->Collect(found, includeInactive);
    }
  }

  std::string name_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const ObjectTemplate> source_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool doomed_ = false;
  bool survivesLoads_ = false;
  std::optional<int> sortingOrder_;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
};

/// Destroys the object and all below it at the end of the frame. Null is ignored.
void Destroy(SceneObject* object);
/// The same after `delay` scaled seconds.
void Destroy(SceneObject* object, float delay);
/// Destroys one component at the end of the frame; its object stays.
void DestroyComponent(Component* component);

}  // namespace tarsel
