#pragma once

#include <string>

#include "platform/animation/Tween.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace tarsel {

class Group;
class Text;

// A speech bubble that pops in, stays for a moment and pops out.
class Tips : public Component {
 public:
  // Replaces any tip still showing. The bubble points at the position, local to its parent.
  void ShowPropsTip(const std::string& tip, Vec2 position);
  void HideTips();

  void Bind(Fields& fields) override;

 private:
  Ref<Group> propTipsContainer;
  Ref<Text> propTipsText;
  Tween propsTipTween;
};

}  // namespace tarsel
