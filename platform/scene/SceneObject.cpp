/*
 * Holds the scene tree: ownership of children and components, activation, and the geometry of the
 * rectangles. Geometry is stored relative to the parent, and world values are computed by walking
 * up on every call, so nothing needs refreshing when an ancestor moves. Activation is different:
 * activeInHierarchy_ is cached and must be refreshed after a change of activeSelf_ or of the
 * parent. Destroying only hands the object to SceneGraph, which frees it later.
 */
#include "platform/scene/SceneObject.h"

#include <stdexcept>

#include "platform/animation/Tween.h"
#include "platform/scene/SceneGraph.h"
#include "platform/scene/Screen.h"

namespace tarsel {
namespace {

float WorldRotation(const SceneObject* object) {
  return object ? object->Rotation() + WorldRotation(object->Parent()) : 0;
}

// A parent scale of zero cannot be undone, so the value is then kept undivided.
float Ratio(float value, float divisor) { return divisor == 0 ? value : value / divisor; }

}  // namespace

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Root() { return SceneGraph::Get().Root(); }

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
  if (!parent) parent = &Root();
  SceneObject* object = parent->children_.emplace_back(new SceneObject(std::move(name))).get();
  object->parent_ = parent;
  object->activeInHierarchy_ = parent->activeInHierarchy_;
  return object;
}

void SceneObject::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActivation();
}

void SceneObject::RefreshActivation() {
  // The flags of the whole subtree are settled before any callback can look at them.
  std::vector<Component*> affected;
  SpreadActivation(affected);
  if (!activeInHierarchy_) {
    // Routines stop before Sync calls OnDisable on any of these components.
    for (Component* component : affected) component->StopAllRoutines();
  }
  for (Component* component : affected) SceneGraph::Get().Sync(*component);
}

void SceneObject::SpreadActivation(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // No change here means none below, since descendants derive their state from this flag. A child
  // that is itself switched off thus keeps its branch out of its parent's switch.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActivation(affected);
}

// Destroy marks only the object it is given, so the ones above must be asked as well.
bool SceneObject::IsBeingDestroyed() const {
  return doomed_ || (parent_ && parent_->IsBeingDestroyed());
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  // Sync may run OnCreate, which may add more components; this one lives on the heap, so a growing
  // vector does not move it.
  SceneGraph::Get().Sync(*components_.emplace_back(std::move(component)));
}

// Passes ownership to the caller; dropping the result frees the whole subtree. It clears parent_,
// so a caller that still needs the parent must save it first.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + SiblingIndex();
  auto self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
  if (!parent) parent = &Root();
  if (parent->IsInside(this)) throw std::logic_error(name_ + " cannot be put inside itself");
  // Read before Detach, because world values depend on the old parent.
  const Vec2 position = Position();
  const Vec2 size = Size();
  const Vec2 scale = WorldScale();
  const float rotation = WorldRotation(this);

  auto self = Detach();
  parent->children_.push_back(std::move(self));
  parent_ = parent;
  if (keepWorld) {
    const Vec2 parentScale = parent->WorldScale();
    // A world scale of 1 under a parent of 2 becomes 0.5; a world rotation of 30 under a parent at
    // 90 becomes -60.
    scale_ = {Ratio(scale.x, parentScale.x), Ratio(scale.y, parentScale.y)};
    rotation_ = rotation - WorldRotation(parent);
    SetSize(size);
    SetPosition(position);
  }
  RefreshActivation();
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                          siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  SceneObject* parent = parent_;
  auto self = Detach();
  // Clamped after the removal, so among 3 children index 5 becomes 2, the last place.
  index = std::clamp(index, 0, parent->ChildCount());
  parent->children_.insert(parent->children_.begin() + index, std::move(self));
  parent_ = parent;
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    // For "a/b", the child a is searched for b. Only the first child named a is followed.
    return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

// Breadth first, with the list growing as it is walked, so a nearer object wins over a deeper one.
SceneObject* SceneObject::FindDescendant(std::string_view name) {
  std::vector<SceneObject*> queue{this};
  for (size_t i = 0; i < queue.size(); ++i) {
    if (queue[i]->name_ == name) return queue[i];
    for (const auto& child : queue[i]->children_) queue.push_back(child.get());
  }
  return nullptr;
}

bool SceneObject::IsInside(const SceneObject* ancestor) const {
  return this == ancestor || (parent_ && parent_->IsInside(ancestor));
}

Rect SceneObject::ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }

Rect SceneObject::LocalRect() const {
  if (!parent_) return Rect::Between({}, Screen::Size());
  // With equal anchors the parent's size would be multiplied by zero, so the walk up is spared.
  return LocalRectIn(anchorMin_ == anchorMax_ ? Rect{} : ParentRect());
}

Rect SceneObject::LocalRectIn(const Rect& parentRect) const {
  // In a parent 200 wide, anchors 0 and 1 with a sizeDelta_ of -20 give a width of 180, and a
  // pivot of 0.5 starts the rectangle at -90.
  const Vec2 size = parentRect.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  return {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

Vec2 SceneObject::AnchorPointIn(const Rect& parentRect) const {
  return parentRect.Min() + parentRect.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

Transform SceneObject::LocalTransformIn(const Rect& parentRect) const {
  return Transform::Of(AnchorPointIn(parentRect) + anchoredPosition_, rotation_, scale_);
}

Transform SceneObject::WorldTransform() const {
  if (!parent_) return {};
  return parent_->WorldTransform() * LocalTransformIn(ParentRect());
}

Vec2 SceneObject::Size() const { return LocalRect().Size(); }

void SceneObject::SetSize(Vec2 size) {
  // Solves LocalRectIn for sizeDelta_: a width of 180 in a parent of 200 with anchors 0 and 1
  // gives -20.
  sizeDelta_ = size - ParentRect().Size() * (anchorMax_ - anchorMin_);
}

Vec2 SceneObject::LocalPosition() const { return AnchorPointIn(ParentRect()) + anchoredPosition_; }

void SceneObject::SetLocalPosition(Vec2 position) {
  anchoredPosition_ = position - AnchorPointIn(ParentRect());
}

void SceneObject::SetPosition(Vec2 position) {
  if (parent_) SetLocalPosition(parent_->WorldToLocal(position));
}

Vec2 SceneObject::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

bool SceneObject::ContainsPoint(Vec2 world) const {
  const Transform transform = WorldTransform();
  // A scale of zero leaves no inverse to apply, so such an object contains no point.
  return transform.Determinant() != 0 && LocalRect().Contains(transform.Unapply(world));
}

void Destroy(SceneObject* object) {
  if (object) SceneGraph::Get().Doom(*object);
}

void Destroy(SceneObject* object, float delay) {
  if (object) Tween::Delay(object, delay, [object] { Destroy(object); });
}

void DestroyComponent(Component* component) {
  if (component) SceneGraph::Get().Doom(*component);
}

}  // namespace tarsel
