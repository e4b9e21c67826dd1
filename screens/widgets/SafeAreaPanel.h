#pragma once

#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace tarsel {

// Keeps a rectangle clear of the screen's cut-outs. It is fitted once, when created.
class SafeAreaPanel : public Component {
 public:
  void ApplySafeArea();

  void Bind(Fields& fields) override;
  void OnCreate() override { ApplySafeArea(); }

 private:
  Ref<SceneObject> target;
};

}  // namespace tarsel
