#pragma once

#include <memory>
#include <vector>

#include "platform/resources/Template.h"
#include "platform/scene/Component.h"

namespace tarsel {

/// Makes the objects of a template. Internal to the scene layer.
class TemplateBuilder {
 public:
  /// Builds and binds the whole tree before any of it is created. A failure leaves nothing behind.
  static SceneObject* Instantiate(const std::shared_ptr<const ObjectTemplate>& source,
                                  SceneObject* parent);
  /// A clone's references may also reach the objects around it.
  static SceneObject* Clone(const SceneObject& model, SceneObject* parent);

 private:
  SceneObject* BuildBound(const std::shared_ptr<const ObjectTemplate>& source, SceneObject* parent,
                          SceneObject* scope);
  void Build(const std::shared_ptr<const ObjectTemplate>& source, SceneObject& object);

  std::vector<std::pair<Component*, const TemplateElement*>> unbound_;
};

}  // namespace tarsel
