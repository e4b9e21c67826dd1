#pragma once

#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace tarsel {

// The two looks of a tab button of the home screen.
class HomeBottomTab : public Component {
 public:
  void Select() { SetSelect(true); }
  void UnSelect() { SetSelect(false); }
  void SetSelect(bool select);

  void Bind(Fields& fields) override;

 private:
  Ref<SceneObject> goSelect;
  Ref<SceneObject> goUnSelect;
};

}  // namespace tarsel
