/*
 * Queues scene loads in SceneGraph, so the old scene stays until the end of a frame, and finds
 * objects by walking the active tree.
 */
#include "platform/scene/Scenes.h"

#include "platform/scene/SceneGraph.h"

namespace tarsel {
namespace {

// Depth first. Testing ActiveSelf on the way down is enough, because the walk begins at the root.
SceneObject* FindActive(SceneObject& object, std::string_view name) {
  if (!object.ActiveSelf()) return nullptr;
  if (object.Name() == name) return &object;
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (SceneObject* found = FindActive(*object.Child(i), name)) return found;
  }
  return nullptr;
}

}  // namespace

void Scenes::Load(const std::string& name) { SceneGraph::Get().RequestScene(name, 0); }

SceneLoad Scenes::LoadAsync(const std::string& name) {
  // A later request replaces this one, and IsDone then turns true only when that one has loaded.
  return SceneLoad(SceneGraph::Get().RequestScene(name, 1));
}

const std::string& Scenes::ActiveName() { return SceneGraph::Get().SceneName(); }

void Scenes::KeepAcrossLoads(SceneObject* object) { SceneGraph::Get().Keep(*object); }

SceneObject* Scenes::FindObject(std::string_view name) {
  return FindActive(SceneObject::Root(), name);
}

}  // namespace tarsel
