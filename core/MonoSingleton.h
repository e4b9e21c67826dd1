#pragma once

#include "platform/base/TypeName.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"

namespace tarsel {

/// Base of the managers that are components. Main thread only.
template <class T>
class MonoSingleton : public Component {
 public:
  /// The one in the loaded scene, or else a new one on an object that survives scene loads.
  static T& Instance() {
    if (T* existing = Existing()) return *existing;
    const std::string name = TypeName(typeid(T));
    SceneObject* object = Scenes::FindObject(name);
    if (!object) object = SceneObject::Create(name);
    Scenes::KeepAcrossLoads(object);
    Cached() = object->AddComponent<T>();
    return *Cached();
  }

  /// The same, but null instead of making one.
  static T* Existing() {
    if (!Cached()) Cached() = Scenes::FindComponent<T>();
    return Cached();
  }

 private:
  static Ref<T>& Cached() {
    static Ref<T> cached;
    return cached;
  }
};

}  // namespace tarsel
