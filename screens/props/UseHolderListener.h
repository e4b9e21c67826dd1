#pragma once

#include "platform/animation/Tween.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace tarsel {

class Image;
class Slot;

// The finger that shows that the stuck block can go into the holder.
class UseHolderListener : public Component {
 public:
  // Shows the hint until the next drop.
  void SetListener(Slot& deadSlot, Slot& holderSlot);
  void ResetListener();
  // False until the first hint.
  bool HasInitialized() const { return hasInitialized; }

  void Bind(Fields& fields) override;

 private:
  void PlayFinger();
  void StopFinger();

  Tween useHolderFingerTween;
  Ref<Image> helpFinger;
  Vec2 from;
  Vec2 to;
  bool hasInitialized = false;
};

}  // namespace tarsel
