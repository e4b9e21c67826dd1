#pragma once

#include <string>

#include "platform/base/Event.h"
#include "platform/base/Ref.h"
#include "puzzle/slots/Slot.h"
#include "screens/play/DropPlace.h"

namespace tarsel {

class Block;
class Button;
struct Notification;

// The fourth slot, which parks one block: once per game for free, then once per rewarded video.
class HolderSlot : public Slot {
 public:
  static constexpr const char* PlaceChanceToContinue = "chance_to_continue";
  static constexpr const char* PlaceInGame = "gameplay";

  // Whether a use is left in this game.
  bool HasEnoughTimes() const;
  // False in the tutorial, except during its holder lesson.
  bool IsReachable() const;
  std::string AdPlace() const;

  // Asks for a rewarded video that grants one use; ends when the attempt has, granted or not.
  Routine PlayHolderVideo();
  // Takes over a block view from another slot.
  void FillSlotHolder(Block& block);
  // Offers the video exactly when the holder is empty and has no use left.
  void RefreshState();

  void Bind(Fields& fields) override;
  void Start() override;
  void LateUpdate() override;

  // A rewarded video has granted a use.
  Event<> OnObtainedHolderCount;
  bool InChanceDialog = false;

 private:
  void OnDrop(DropPlace place);
  void OnVideoComplete(const Notification& notification);

  Ref<Button> videoBtn;
  Ref<SceneObject> emptyLook;   // the label, which a parked block replaces
  Ref<SceneObject> holderIcon;  // the picture, which the video button replaces too
  RoutineHandle holderVideo;
  bool isShowingVideoAds = false;
};

}  // namespace tarsel
