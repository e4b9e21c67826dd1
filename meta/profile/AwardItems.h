#pragma once

#include "platform/scene/Component.h"

namespace tarsel {

class Text;
struct AwardsData;

/// One kind of medal on the profile page.
class AwardItems : public Component {
 public:
  /// Also marks the counter as seen.
  void SetItem(AwardsData& data);
  Routine DelayPlayParticle();

 private:
  void Bind(Fields& fields) override;

  Ref<SceneObject> _medal;
  Ref<SceneObject> _newHint;
  Ref<Text> _num;
};

}  // namespace tarsel
