/*
 * Keeps one parked block and the right to park it, both stored in the running game's data. A tap
 * on the video button, or an outside caller, runs PlayHolderVideo, which asks for an ad and waits
 * on isShowingVideoAds. OnVideoComplete ends that wait and, on success, sets HolderCount to 1 and
 * raises OnObtainedHolderCount. A drop into the holder uses the count up again, and RefreshState
 * follows each such change to choose between button and icon.
 */
#include "screens/props/HolderSlot.h"

#include <any>

#include "ads_analytics/ads/AdRewardManager.h"
#include "ads_analytics/events/EventLogger.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "core/GameManager.h"
#include "core/events/NotificationManager.h"
#include "platform/resources/Fields.h"
#include "platform/ui/Button.h"
#include "puzzle/blocks/Block.h"
#include "puzzle/gameplay/GameplayManager.h"
#include "puzzle/modes/HelpManager.h"
#include "puzzle/record/GameData.h"
#include "puzzle/score/SnapShotController.h"
#include "screens/play/GameView.h"
#include "screens/play/GameplayEvent.h"
#include "screens/play/UiDisplayManager.h"
#include "screens/widgets/ButtonClick.h"

namespace tarsel {
namespace {

// Returned by reference, so the writes below change the running game's own record and not a copy.
GameData& RunningGame() { return GameplayManager::Instance().GameData(); }

}  // namespace

TARSEL_COMPONENT(HolderSlot);

void HolderSlot::Bind(Fields& fields) {
  Slot::Bind(fields);
  fields.Bind("videoBtn", videoBtn);
  fields.Bind("emptyLook", emptyLook);
  fields.Bind("holderIcon", holderIcon);
}

void HolderSlot::Start() {
  OnTap(*videoBtn, this, [this] {
    // Stopping the earlier routine first leaves one wait at a time tied to the button.
    holderVideo.Stop();
    holderVideo = StartRoutine(PlayHolderVideo());
  });
  RefreshState();
  GameManager::Instance().OnDrop.Subscribe(this, [this](DropPlace place) { OnDrop(place); });
}

// Polled each frame, so the label follows the slot however a block came or went.
void HolderSlot::LateUpdate() { emptyLook->SetActive(IsEmpty()); }

bool HolderSlot::HasEnoughTimes() const { return RunningGame().HolderCount > 0; }

bool HolderSlot::IsReachable() const {
  if (GameplayManager::Instance().Mode() != StrategyMode::Help) return true;
  const int step = HelpManager::Instance().HelpStep();
  return step == HelpManager::Step4HolderBegin || step == HelpManager::Step4HolderEnd;
}

std::string HolderSlot::AdPlace() const {
  return InChanceDialog ? PlaceChanceToContinue : PlaceInGame;
}

void HolderSlot::RefreshState() {
  // With no use left but a block still parked, the icon stays and no video is offered.
  const bool offersVideo = !HasEnoughTimes() && IsEmpty();
  videoBtn->Object()->SetActive(offersVideo);
  holderIcon->SetActive(!offersVideo);
}

void HolderSlot::FillSlotHolder(Block& block) {
  if (!IsTempSlot) return;
  // The save record is written first and then handed to Adopt together with the view, so the saved
  // game and the screen hold the same block.
  RunningGame().HolderSlot = Slot_Save::Holding(Slot_Save::kHolderId, block.BlockType());
  Adopt(RunningGame().HolderSlot, block);
}

void HolderSlot::OnDrop(DropPlace place) {
  if (place == DropPlace::Holder) {
    // Set to zero and not decremented: the grant also sets the count to 1, so uses do not add up.
    RunningGame().HolderCount = 0;
    ++RunningGame().UseHolderPropNums;
    SnapShotController::Instance().ClearSnapCourseOfProps();
    GameplayEvent(YuvEventNameConstant::USE_HOLDER_PROP).Send();
    EventLogger::UseHolderProp();
    if (YuvBehaviorEventModelExtension::CheckRecordFirstGame()) {
      YuvEventTrackHelper::Get(YuvEventNameConstant::RECORD_FIRST_GAME)
          .RecordFirstGame_UseHolder()
          .Send();
    }
  }
  // Runs for drops at other places too, since such a drop may have emptied the holder.
  RefreshState();
}

Routine HolderSlot::PlayHolderVideo() {
  const std::string place = AdPlace();
  GameplayEvent(YuvEventNameConstant::ASK_HOLDER_PROP).With("place", place).Send();
  EventLogger::AskHolderProp(place);

  auto& ads = AdRewardManager::Instance();
  // The second chance is always honoured, if need be with the local promotion.
  if (!InChanceDialog && !ads.CanShowVideoAd(place)) {
    UiDisplayManager::Instance().GameView().ShowHolderNoAdsTip();
    co_return;
  }
  // The ad policy would ignore the request, and no result would ever end the wait below.
  if (ads.IsShowingAd()) co_return;

  // Set before the request, so that a result delivered during the call itself can clear it. Set
  // afterwards, it would keep the wait below going forever.
  isShowingVideoAds = true;
  auto& notifications = NotificationManager::Instance();
  if (!notifications.HasEventListener(NotifyConstant::VideoComplete)) {
    notifications.RegisterListener(NotifyConstant::VideoComplete,
                                   {this, &HolderSlot::OnVideoComplete});
  }
  ads.ShowVideoAds(place);
  // A drop awaits this on the controller, which outlives the holder.
  const Ref<HolderSlot> self = this;
  // The lambda holds its own handle and not this, so the wait also ends once the holder is gone.
  co_await While([self] { return self && self->isShowingVideoAds; });
}

void HolderSlot::OnVideoComplete(const Notification& notification) {
  NotificationManager::Instance().RemoveListener(NotifyConstant::VideoComplete);
  // Cleared before the result is examined, so a failed video releases the waiting routine as well.
  isShowingVideoAds = false;
  // The first parameter tells whether the use was granted. The second, the way it was obtained, is
  // read only on success.
  if (!std::any_cast<bool>(notification.param.at(0))) return;

  RunningGame().HolderCount = 1;
  RefreshState();
  GameplayEvent(YuvEventNameConstant::GET_HOLDER_PLACE)
      .With("place", AdPlace())
      .With("get_way", std::any_cast<std::string>(notification.param.at(1)))
      .Send();
  EventLogger::GetHolderPlace(AdPlace());
  // Raised last, when the count is already 1, because the second-chance dialog answers by starting
  // a drop into the holder.
  OnObtainedHolderCount.Raise();
}

}  // namespace tarsel
