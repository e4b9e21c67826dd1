#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace tarsel {

/// The life cycle of objects and components. Internal to the scene layer.
class SceneGraph {
 public:
  static SceneGraph& Get();

  SceneObject& Root() { return *root_; }

  /// Brings a component's callbacks in line with its object's and its own state.
  void Sync(Component& component);

  void RunStarts();
  void RunFixedUpdates() { RunPhase(&Component::FixedUpdate); }
  void RunUpdates() { RunPhase(&Component::Update); }
  void RunLateUpdates() { RunPhase(&Component::LateUpdate); }
  void NotifyPause(bool paused);
  void NotifyQuit();

  void Doom(SceneObject& object);
  void Doom(Component& component);
  void DestroyDoomed();

  std::shared_ptr<const bool> RequestScene(const std::string& name, int framesAhead);
  void LoadRequestedScene();
  const std::string& SceneName() const { return sceneName_; }
  void Keep(SceneObject& object);

 private:
  struct SceneRequest {
    std::string name;
    Prefab scene;
    std::int64_t frame;
    std::shared_ptr<bool> done;
  };

  SceneGraph();
  void RunPhase(void (Component::*phase)());
  void Start(Component& component);
  void Retire(Component& component);
  void RetireTree(SceneObject& object);

  std::unique_ptr<SceneObject> root_;
  std::vector<Component*> ticking_;  // in the order of their creation
  std::vector<Ref<SceneObject>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  std::optional<SceneRequest> request_;
  std::string sceneName_;
};

}  // namespace tarsel
