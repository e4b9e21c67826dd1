/*
 * Gives templates a value-type front: loading or parsing stores a shared template root, and
 * instantiation hands that root to TemplateBuilder.
 */
#include "platform/resources/Prefab.h"

#include "platform/base/TypeName.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TemplateBuilder.h"

namespace tarsel {

Prefab Prefab::Load(std::string_view path) {
  Prefab prefab;
  prefab.root_ = ObjectTemplate::Load(path);
  return prefab;
}

// The answer comes from the .xml file on disk alone, without parsing it or consulting
// Resources::Override.
bool Prefab::Exists(std::string_view path) { return Resources::FindFile(path, ".xml").has_value(); }

Prefab Prefab::Parse(const std::string& xml, const std::string& name) {
  Prefab prefab;
  prefab.root_ = ObjectTemplate::Parse(xml, name);
  return prefab;
}

SceneObject* Prefab::Instantiate(SceneObject* parent) const {
  if (!root_) throw std::logic_error("use of an empty Prefab");
  return TemplateBuilder::Instantiate(root_, parent);
}

void Prefab::ThrowMissingComponent(SceneObject& copy, const std::type_info& type) {
  Destroy(&copy);
  throw std::runtime_error("the template of \"" + copy.Name() + "\" has no " + TypeName(type));
}

SceneObject* Instantiate(const SceneObject* model, SceneObject* parent) {
  if (!model) throw std::logic_error("no object to copy");
  // Clone builds from the template that the model came from, and throws if it has none.
  return TemplateBuilder::Clone(*model, parent);
}

}  // namespace tarsel
