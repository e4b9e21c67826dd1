/*
 * Drives components from creation to destruction and swaps scenes. Sync derives the enable and
 * disable calls from the state of a component and its object, RunStarts gives running components
 * in ticking_ their one Start, and the phases then call only started ones. Destroying just queues
 * a thing as doomed; DestroyDoomed later runs the callbacks and frees it. A scene load is queued
 * too, and carried out by dooming the old top objects before the new template is instantiated.
 */
#include "platform/scene/SceneGraph.h"

#include "platform/base/Log.h"
#include "platform/scene/RoutineScheduler.h"

namespace tarsel {

SceneGraph& SceneGraph::Get() {
  static auto* graph = new SceneGraph;
  return *graph;
}

// The root is built directly, because SceneObject::Create would ask for the graph that is still
// being constructed. With no parent to inherit from, it is marked active by hand.
SceneGraph::SceneGraph() : root_(new SceneObject("Screen")) { root_->activeInHierarchy_ = true; }

void SceneGraph::Sync(Component& component) {
  if (component.destroyed_) return;
  if (component.object_->ActiveInHierarchy() && !component.created_) {
    // Set before the callback, as running_ is below, so a nested Sync from inside it does not
    // repeat the call.
    component.created_ = true;
    if (component.NeedsFrames()) ticking_.push_back(&component);
    Guarded([&] { component.OnCreate(); });
  }
  // OnCreate may have switched the object off again.
  const bool shouldRun = component.created_ && component.IsActiveAndEnabled();
  if (shouldRun == component.running_) return;
  component.running_ = shouldRun;
  Guarded([&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

void SceneGraph::Start(Component& component) {
  if (!component.running_ || component.started_) return;
  component.started_ = true;
  Guarded([&] { component.Start(); });
}

// The callbacks below create components, so the list is walked by index.
void SceneGraph::RunStarts() {
  for (size_t i = 0; i < ticking_.size(); ++i) Start(*ticking_[i]);
}

void SceneGraph::RunPhase(void (Component::*phase)()) {
  for (size_t i = 0; i < ticking_.size(); ++i) {
    Component& component = *ticking_[i];
    // A component made during this walk is not started yet and sits it out; one made in Update can
    // get its first LateUpdate in the same frame.
    if (component.running_ && component.started_) Guarded([&] { (component.*phase)(); });
  }
}

void SceneGraph::NotifyPause(bool paused) {
  for (Component* component : root_->GetComponentsInChildren<Component>()) {
    Guarded([&] { component->OnApplicationPause(paused); });
  }
}

void SceneGraph::NotifyQuit() {
  for (Component* component : root_->GetComponentsInChildren<Component>()) {
    Guarded([&] { component->OnApplicationQuit(); });
  }
}

void SceneGraph::Doom(SceneObject& object) {
  if (object.doomed_ || &object == root_.get()) return;
  object.doomed_ = true;
  doomedObjects_.emplace_back(&object);
}

void SceneGraph::Doom(Component& component) { doomedComponents_.emplace_back(&component); }

void SceneGraph::Retire(Component& component) {
  // The flag makes a second Retire do nothing, and Sync ignores the component from here on.
  if (std::exchange(component.destroyed_, true)) return;
  if (std::exchange(component.running_, false)) Guarded([&] { component.OnDisable(); });
  if (component.created_) Guarded([&] { component.OnDestroy(); });
  component.StopAllRoutines();
}

void SceneGraph::RetireTree(SceneObject& object) {
  for (Component* component : object.GetComponentsInChildren<Component>(true)) {
    // An earlier callback may have moved it to safety.
    if (component->object_->IsInside(&object)) Retire(*component);
  }
}

void SceneGraph::DestroyDoomed() {
  // Callbacks may doom more, which lands in the emptied lists and is handled in another round.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    const auto objects = std::exchange(doomedObjects_, {});
    const auto components = std::exchange(doomedComponents_, {});

    // Every callback runs before any memory goes, so that dying things can still reach each other.
    for (const auto& component : components) {
      if (component) Retire(*component);
    }
    for (const auto& object : objects) {
      if (object) RetireTree(*object);
    }
    RoutineScheduler::Get().Sweep();

    // ticking_ holds plain pointers, so they must go before the components do. The test for doomed
    // trees also catches components added there after RetireTree took its list.
    std::erase_if(ticking_, [&](const Component* component) {
      return component->destroyed_ || std::ranges::any_of(objects, [&](const auto& object) {
               return component->object_->IsInside(object);
             });
    });
    for (const auto& component : components) {
      if (Component* dead = component) {
        std::erase_if(dead->object_->components_,
                      [dead](const auto& owned) { return owned.get() == dead; });
      }
    }
    for (const auto& object : objects) {
      if (object) object->Detach();
    }
  }
}

std::shared_ptr<const bool> SceneGraph::RequestScene(const std::string& name, int framesAhead) {
  // A load that is overtaken by another is done when that one is.
  auto done = request_ ? request_->done : std::make_shared<bool>(false);
  // Asked for in frame 10 with framesAhead 1, the load is due at the end of frame 11.
  request_ = {name, Prefab::Load("Scenes/" + name), Time::FrameCount() + framesAhead, done};
  return done;
}

void SceneGraph::LoadRequestedScene() {
  if (!request_ || Time::FrameCount() < request_->frame) return;
  // Taken out first, so a scene requested by a destruction callback waits as a new request.
  const SceneRequest request = *std::exchange(request_, std::nullopt);
  for (SceneObject* object : root_->Children()) {
    if (!object->survivesLoads_) Doom(*object);
  }
  DestroyDoomed();
  sceneName_ = request.name;
  Guarded([&] { request.scene.Instantiate(nullptr)->SetAsFirstSibling(); });
  *request.done = true;
}

void SceneGraph::Keep(SceneObject& object) {
  // Loads check only the top objects for survivesLoads_, so a kept one must be a direct child of
  // the root.
  if (object.parent_ != root_.get()) object.SetParent(nullptr);
  object.survivesLoads_ = true;
}

}  // namespace tarsel
