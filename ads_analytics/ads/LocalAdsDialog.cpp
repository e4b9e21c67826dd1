/*
 * Shows a promotion whose close button works only after a countdown. Setup starts the count and
 * connects the buttons, Update lowers it once per unscaled second, and ShowCountDown brings the
 * widgets in line with it. Close destroys the object and then raises onClose, on which the opener
 * relies to resume the game.
 */
#include "ads_analytics/ads/LocalAdsDialog.h"

#include "ads_analytics/ads/AdsConfig.h"
#include "ads_analytics/events/EventLogger.h"
#include "ads_analytics/events/YuvEventNameConstant.h"
#include "ads_analytics/events/YuvEventTrackHelper.h"
#include "platform/host/Host.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace tarsel {

TARSEL_COMPONENT(LocalAdsDialog);

void LocalAdsDialog::Bind(Fields& fields) {
  fields.Bind("close", close);
  fields.Bind("jumpBtn", jumpBtn);
  fields.Bind("countDownText", countDownText);
  fields.Bind("closeImg", closeImg);
  fields.Bind("CountDownInitialSeconds", CountDownInitialSeconds);
}

void LocalAdsDialog::Setup(const std::string& place, const std::string& adType) {
  place_ = place;
  adType_ = adType;
  countDownSeconds = CountDownInitialSeconds;
  ShowCountDown();

  close->onClick.Subscribe(this, [this] {
    Close();
    Report(YuvEventNameConstant::CLOSE_DRAINAGE_AD);
  });
  jumpBtn->onClick.Subscribe(this, [this] {
    const std::string& link = AdsConfig::Get().PromotionLink;
    // Without a link nothing opens, but the click is still reported.
    if (!link.empty()) Host::Current().OpenUrl(link);
    Report(YuvEventNameConstant::CLICK_DRAINAGE_AD);
    EventLogger::ClickDrainageAd();
  });

  Report(YuvEventNameConstant::SHOW_DRAINAGE_AD);
  EventLogger::ShowDrainageAd();
}

void LocalAdsDialog::Close() {
  // Keeps onClose from being raised twice.
  if (Object()->IsBeingDestroyed()) return;
  Destroy(Object());
  onClose.Raise();
}

void LocalAdsDialog::Update() {
  if (countDownSeconds <= 0) return;
  deltaTime += Time::UnscaledDeltaTime();
  if (deltaTime < 1) return;
  // Keeps the remainder: 0.7 + 0.4 = 1.1 leaves 0.1 for the next second. A long frame lowers the
  // count by just one, and the following updates catch up.
  deltaTime -= 1;
  --countDownSeconds;
  ShowCountDown();
}

void LocalAdsDialog::ShowCountDown() {
  const bool isOver = countDownSeconds <= 0;
  countDownText->SetText(std::to_string(countDownSeconds));
  countDownText->Object()->SetActive(!isOver);
  closeImg->SetActive(isOver);
  close->SetInteractable(isOver);
}

void LocalAdsDialog::Report(const char* eventName) const {
  YuvEventTrackHelper::Get(eventName)
      .GameModeAndChallengeInfo()
      .With("place", place_)
      .With("ad_type", adType_)
      .Send();
}

}  // namespace tarsel
