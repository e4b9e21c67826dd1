#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/scene/SceneObject.h"

namespace tarsel {

/// A loaded template, cheap to copy. The format is in docs/templates.md.
class Prefab {
 public:
  Prefab() = default;
  /// "Prefabs/Pause Panel". Throws when it is missing or malformed. Files are read once.
  static Prefab Load(std::string_view path);
  static bool Exists(std::string_view path);
  /// A template given as text; `name` stands for it in errors.
  static Prefab Parse(const std::string& xml, const std::string& name);

  explicit operator bool() const { return root_ != nullptr; }

  /// A new copy as the last child of `parent` (null: the top of the scene).
  SceneObject* Instantiate(SceneObject* parent) const;
  /// The same, giving the copy's component. Throws when its root has none of that type.
  template <class T>
  T* Instantiate(SceneObject* parent) const {
    SceneObject* copy = Instantiate(parent);
    T* component = copy->GetComponent<T>();
    if (!component) ThrowMissingComponent(*copy, typeid(T));
    return component;
  }

 private:
  [[noreturn]] static void ThrowMissingComponent(SceneObject& copy, const std::type_info& type);

  std::shared_ptr<const ObjectTemplate> root_;
};

/// A new copy of an object that came from a template, as the template describes it (changes made
/// since are not copied) but active, as the last child of `parent`.
SceneObject* Instantiate(const SceneObject* model, SceneObject* parent);

}  // namespace tarsel
