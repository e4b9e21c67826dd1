#pragma once

#include <string>

#include "meta/milestones/PropType.h"
#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace tarsel {

class Button;
class GameView;
class Image;
class Text;

// A button of the prop bar: shows how many uses the player owns and starts the prop.
class PropButton : public Component {
 public:
  static constexpr const char* KeepPlaying = "Keep playing to get more";
  static constexpr const char* CannotUndo = "Can't undo last action";

  // The uses to show: granted ones count only once their reward effect has landed.
  int PropCount() const;
  virtual void OnClick() = 0;
  virtual tarsel::PropType PropType() const = 0;
  // Asks for the count and the look to be redrawn.
  void RefreshPropCount() { needsRefresh = true; }

  bool canUseProp() const { return PropCount() > 0; }
  bool IsOnPropMode() const { return isOnPropMode; }
  Button& ActionButton() const;
  // The count badge, where reward icons land.
  SceneObject& EffectTargetTrans() const;

  void ShowAvailableState();
  void ShowUnavailableState();
  void ToggleOutline(bool isOn);

  void Bind(Fields& fields) override;
  void Start() override;
  void LateUpdate() override;

 protected:
  // The uses in the user record, and the event that tells of a change to them.
  virtual int StoredCount() const = 0;
  virtual Event<>& StoredCountChanged() const = 0;
  virtual void HandleOnStart() {}
  virtual void Redraw();

  static GameView& View();
  void ShowTip(const std::string& tip);
  void SendPropEvent(const std::string& name) const;

  Ref<Image> contentIcon;
  bool isOnPropMode = false;

 private:
  void SetOpacity(float opacity);

  Ref<Button> button;
  Ref<Text> countText;
  Ref<SceneObject> countRoot;
  Ref<Image> bgOutline;
  bool needsRefresh = false;
};

}  // namespace tarsel
