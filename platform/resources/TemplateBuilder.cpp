/*
 * Builds scene objects from a template in two passes: Build creates the whole tree and queues its
 * components, then BuildBound binds them. Binding waits so that the whole tree exists when a
 * component reads its fields. Only then do Instantiate and Clone let the root become active.
 */
#include "platform/resources/TemplateBuilder.h"

#include <map>

#include "platform/resources/ObjectLayout.h"

namespace tarsel {
namespace {

std::map<std::string, ComponentFactory, std::less<>>& Factories() {
  // Created on first use, because components register from static initialisers in other files,
  // whose order is not fixed.
  static std::map<std::string, ComponentFactory, std::less<>> factories;
  return factories;
}

}  // namespace

bool RegisterComponentType(const char* name, ComponentFactory factory) {
  // A name registered twice keeps its first factory, and the second call gives false.
  return Factories().emplace(name, factory).second;
}

SceneObject* TemplateBuilder::Instantiate(const std::shared_ptr<const ObjectTemplate>& source,
                                          SceneObject* parent) {
  SceneObject* object = TemplateBuilder().BuildBound(source, parent, nullptr);
  object->RefreshActivation();
  return object;
}

SceneObject* TemplateBuilder::Clone(const SceneObject& model, SceneObject* parent) {
  if (!model.source_) throw std::logic_error(model.Name() + " did not come from a template");
  SceneObject* object = TemplateBuilder().BuildBound(model.source_, parent, &SceneObject::Root());
  object->SetActive(true);
  return object;
}

SceneObject* TemplateBuilder::BuildBound(const std::shared_ptr<const ObjectTemplate>& source,
                                         SceneObject* parent, SceneObject* scope) {
  SceneObject* root = SceneObject::Create({}, parent);
  root->activeInHierarchy_ = false;
  try {
    Build(source, *root);
    for (const auto& [component, element] : unbound_) {
      Fields fields(*element, *component->Object(), scope ? *scope : *root);
      fields.Bind("enabled", component->enabled_);
      component->Bind(fields);
      fields.CheckAllRead();
    }
  } catch (...) {
    // Takes the half-built tree off its parent before the error goes on.
    root->Detach();
    throw;
  }
  return root;
}

void TemplateBuilder::Build(const std::shared_ptr<const ObjectTemplate>& source,
                            SceneObject& object) {
  object.source_ = source;
  Fields layout(source->layout, object, object);
  layout.Bind("name", object.name_);
  layout.Bind("active", object.activeSelf_);
  ReadObjectLayout(layout, object);
  layout.CheckAllRead();

  for (const TemplateElement& element : source->components) {
    const auto factory = Factories().find(element.tag);
    if (factory == Factories().end()) element.Fail("unknown component type " + element.tag);
    object.Attach(factory->second());
    // The element belongs to the source template, which outlives this queue, so a plain pointer is
    // enough.
    unbound_.emplace_back(object.components_.back().get(), &element);
  }
  for (const auto& child : source->children) Build(child, *SceneObject::Create({}, &object));
}

}  // namespace tarsel
