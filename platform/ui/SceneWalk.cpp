/*
 * Walks the active scene tree in painting order, handing each object its inherited rectangle,
 * transforms, tint and clip. `Enter` derives a child's state from its parent's, and `Walker`
 * visits parents before children and siblings in order. Children with a higher sorting order wait
 * in a queue until the current layer is done.
 */
#include "platform/ui/SceneWalk.h"

#include <map>

#include "platform/ui/Group.h"
#include "platform/ui/ScrollView.h"

namespace tarsel {
namespace {

// Feedback goes into `drawTransform` alone, so a control that shrinks when pressed keeps its area
// for pointer and clipping.
SceneVisit Enter(SceneObject& object, const SceneVisit& parent) {
  SceneVisit visit = parent;
  visit.object = &object;
  visit.rect = object.LocalRectIn(parent.rect);
  const Transform local = object.LocalTransformIn(parent.rect);
  visit.transform = parent.transform * local;
  visit.drawTransform = parent.drawTransform * local;

  const auto [scale, brightness] = object.feedback;
  if (scale != 1) {
    // The shift keeps the centre in place: centre 50 at scale 0.9 gives 5 + 45 = 50.
    visit.drawTransform =
        visit.drawTransform * Transform::Of(visit.rect.Center() * (1 - scale), 0, {scale, scale});
  }
  visit.tint = visit.tint * Color{brightness, brightness, brightness, 1};

  for (const auto& component : object.Components()) {
    // Both types are final, which makes these casts cheap.
    bool clips = dynamic_cast<const ScrollView*>(component.get()) != nullptr;
    if (const auto* group = dynamic_cast<const Group*>(component.get());
        group && group->Enabled()) {
      visit.tint.a *= group->Alpha();
      // Once switched off by a group, the pointer stays off for all below it.
      visit.takesPointer = visit.takesPointer && group->BlocksRaycasts();
      clips = group->Clips();
    }
    if (clips) visit.clip = visit.clip.Intersection(visit.transform.Bounds(visit.rect));
  }
  return visit;
}

class Walker {
 public:
  explicit Walker(const std::function<bool(const SceneVisit&)>& visitor) : visitor_(visitor) {}

  void Run() {
    SceneObject& root = SceneObject::Root();
    Walk({.object = &root, .rect = root.LocalRect(), .clip = root.LocalRect()});
    while (!lifted_.empty()) {
      // Lowest layer first, and equal layers in the order they were found. The entry is taken out
      // before its walk, which may add more, though only for higher layers.
      const auto next = lifted_.extract(lifted_.begin());
      layer_ = next.key();
      Walk(next.mapped());
    }
  }

 private:
  void Walk(const SceneVisit& visit) {
    if (!visitor_(visit)) return;
    for (int i = 0; i < visit.object->ChildCount(); ++i) {
      SceneObject& child = *visit.object->Child(i);
      if (!child.ActiveSelf()) continue;
      // An order at or below the current layer does not lift: inside layer 5, a child with 3 is
      // visited in place.
      if (const int layer = child.SortingOrder().value_or(layer_); layer > layer_) {
        // Stored with its inherited state, so a lifted object still fades and clips with its
        // parents.
        lifted_.emplace(layer, Enter(child, visit));
      } else {
        Walk(Enter(child, visit));
      }
    }
  }

  const std::function<bool(const SceneVisit&)>& visitor_;
  std::multimap<int, SceneVisit> lifted_;
  int layer_ = 0;
};

}  // namespace

void WalkScene(const std::function<bool(const SceneVisit&)>& visitor) { Walker(visitor).Run(); }

}  // namespace tarsel
