#pragma once

#include <memory>
#include <string>

#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/resources/Fields.h"
#include "platform/resources/Prefab.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace tarsel {

/// Behaviour attached to a scene object. An exception in a callback is logged; the frame goes on.
class Component : public Tracked {
 public:
  SceneObject* Object() const { return object_; }
  template <class T>
  T* GetComponent() const {
    return object_->GetComponent<T>();
  }

  /// A disabled component gets no updates or pointer events and draws nothing; its routines go on.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return enabled_ && object_->ActiveInHierarchy(); }

  /// Runs `routine` to its first wait. It stops when this object is deactivated or destroyed, and
  /// is not started on an inactive one.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  /// Reads the template's fields. The whole template exists, but nothing in it is created yet.
  virtual void Bind(Fields&) {}
  /// Once, when the object is first active; before that of the objects below it.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  /// Only for a component that was created. Handles into the same dying tree are still good.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  /// False keeps a component without per-frame work out of the frame loop.
  virtual bool NeedsFrames() const { return true; }

 private:
  friend class SceneGraph;
  friend class SceneObject;
  friend class TemplateBuilder;

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
  bool destroyed_ = false;
};

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponentType(const char* name, ComponentFactory factory);

/// Lets templates name a component type. Goes into the type's .cpp file, inside the namespace.
#define TARSEL_COMPONENT(Type)                                                    \
  [[maybe_unused]] static const bool k##Type##Registered = RegisterComponentType( \
      #Type, []() -> std::unique_ptr<Component> { return std::make_unique<Type>(); })

}  // namespace tarsel
