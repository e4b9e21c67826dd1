#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace tarsel {

class Group;
class Image;

/// Presents the trophy of a month that was just completed, until the player taps it away.
class TrophyGotPanel : public Component, public PointerHandler {
 public:
  /// `onComplete` runs once the panel has gone.
  void Show(int month, std::function<void()> onComplete);
  void Hide();

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Bind(Fields& fields) override;

  Ref<Image> title;
  Ref<Image> trophyIcon;
  Ref<Image> maskBg;
  Ref<Group> contentCanvas;
  Ref<Image> haloImg;
  std::function<void()> completeCallback;
  bool canExit = false;
};

}  // namespace tarsel
