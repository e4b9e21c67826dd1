#pragma once

#include <functional>
#include <initializer_list>
#include <utility>

#include "platform/resources/Fields.h"
#include "platform/ui/Button.h"

namespace tarsel {

/// Makes each named button of the template call its operation of `demo`.
template <class Scene>
void BindDemoButtons(Fields& fields, Scene* demo,
                     std::initializer_list<std::pair<const char*, void (Scene::*)()>> operations) {
  for (const auto& [name, operation] : operations) {
    Ref<Button> button;
    fields.Bind(name, button);
    button->onClick.Subscribe(demo, std::bind_front(operation, demo));
  }
}

}  // namespace tarsel
