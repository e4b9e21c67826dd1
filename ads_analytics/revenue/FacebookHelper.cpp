#include "ads_analytics/revenue/FacebookHelper.h"

#include <fmt/format.h>

#include "platform/analytics/Facebook.h"
#include "platform/base/Log.h"

namespace tarsel {
namespace {

constexpr char kOwnNetwork[] = "fb_an";

struct Tier {
  double lowestPrice;
  const char* ownNetworkEvent;  // null: reported as a purchase
  const char* otherNetworkEvent;
};

constexpr Tier kTiers[] = {
    {5950, nullptr, "fb_mobile_add_to_cart"},
    {4950, "fb_mobile_add_payment_info", "fb_mobile_spent_credits"},
    {3950, "fb_mobile_add_to_wishlist", "fb_mobile_search"},
    {2950, "fb_mobile_level_achieved", "fb_mobile_achievement_unlocked"},
};

void ActivateIfInitialized() {
  if (Facebook::Current().IsInitialized()) {
    Facebook::Current().ActivateApp();
  } else {
    Log::Warning("Failed to Initialize the Facebook SDK");
  }
}

}  // namespace

TARSEL_COMPONENT(FacebookHelper);

void FacebookHelper::OnCreate() {
  Facebook& facebook = Facebook::Current();
  if (facebook.IsInitialized()) {
    facebook.ActivateApp();
    return;
  }
  facebook.Initialize(ActivateIfInitialized,
                      [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); });
}

void FacebookHelper::LogEcpmInfo(const AdRewardManager::EcpmInfo& ecpmInfo) {
  Facebook& facebook = Facebook::Current();
  if (!facebook.IsInitialized()) return;
  const auto tier = std::ranges::find_if(
      kTiers, [&](const Tier& candidate) { return ecpmInfo.cpm >= candidate.lowestPrice; });
  if (tier == std::end(kTiers)) return;

  const char* event =
      ecpmInfo.platform == kOwnNetwork ? tier->ownNetworkEvent : tier->otherNetworkEvent;
  if (event) {
    facebook.LogAppEvent(event, std::nullopt, {{"fb_description", fmt::to_string(ecpmInfo.cpm)}});
  } else {
    facebook.LogPurchase(static_cast<float>(ecpmInfo.cpm));
  }
}

}  // namespace tarsel
