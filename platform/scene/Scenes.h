#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/SceneObject.h"

namespace tarsel {

/// A scene load that may still be under way.
class SceneLoad {
 public:
  explicit SceneLoad(std::shared_ptr<const bool> done) : done_(std::move(done)) {}
  bool IsDone() const { return *done_; }

 private:
  std::shared_ptr<const bool> done_;
};

/// The loaded scene, made from the template "Scenes/<name>". A load replaces every object but those
/// that are kept.
class Scenes {
 public:
  /// Replaces the scene at the end of this frame.
  static void Load(const std::string& name);
  /// Reads the template now and replaces the scene at the end of the next frame.
  static SceneLoad LoadAsync(const std::string& name);
  static const std::string& ActiveName();

  /// Moves the object to the top of the tree, above any scene, where loads leave it alone.
  static void KeepAcrossLoads(SceneObject* object);

  /// The first active object of that name, or null.
  static SceneObject* FindObject(std::string_view name);
  /// Components on active objects.
  template <class T>
  static T* FindComponent() {
    return SceneObject::Root().GetComponentInChildren<T>();
  }
  template <class T>
  static std::vector<T*> FindComponents() {
    return SceneObject::Root().GetComponentsInChildren<T>();
  }
};

}  // namespace tarsel
