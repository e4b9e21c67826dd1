#include "ads_analytics/mediation/inert/MediationPlatformEditor.h"

namespace tarsel {
namespace {

constexpr char kAttribution[] = "editor";

class MediationSdkEditor final : public IMediationSdk {
 public:
  void InitializeSdk(const std::vector<std::string>&) override {}
  void InitializeSdk(const std::vector<std::string>&,
                     MediationSdkBase::SdkInitializedListener sdkInitializedEvent) override {
    if (sdkInitializedEvent) sdkInitializedEvent({});
  }
  void SetUserId(const std::string&) override {}
  void SetUserGroup(const std::string&) override {}
  void SetTestMode(bool) override {}
  void SetVerboseLogging(bool) override {}
  void ShowMediationDebugger() override {}
  std::string GetCustomUserId() override { return {}; }
};

class MediationAdHelperEditor : public virtual IMediationAdHelper {
 public:
  bool IsReady(const std::string&) override { return false; }
  void AddAdStatsChangedListener(MediationAdBase::AdStatsListener) override {}
  void RemoveAdStatsChangedListener(MediationAdBase::AdStatsListener) override {}
  void SetAdDisplayedListener(MediationAdBase::AdListener) override {}
  void SetAdHiddenListener(MediationAdBase::AdHiddenListener) override {}
  void SetAdClickListener(MediationAdBase::AdListener) override {}
  void SetAdDisplayFailedListener(MediationAdBase::AdFailedListener) override {}
};

class MediationAdViewHelperEditor final : public MediationAdHelperEditor,
                                          public IMediationAdViewHelper {
 public:
  void Show(const std::string&, const std::string&, MediationSdkBase::AdViewPosition) override {}
  void UpdatePosition(MediationSdkBase::AdViewPosition) override {}
  void Hidden(const std::string&) override {}
  void Destroy(const std::string&) override {}
};

class MediationFullScreenAdHelperEditor : public MediationAdHelperEditor,
                                          public virtual IMediationFullScreenAdHelper {
 public:
  void Show(const std::string&, const std::string&) override {}
};

class MediationRewardedAdHelperEditor final : public MediationFullScreenAdHelperEditor,
                                              public IMediationRewardedAdHelper {
 public:
  bool IsExtremeReady(const std::string&) override { return false; }
};

class MediationEventServiceEditor final : public IMediationEventService {
 public:
  void TrackBehaviourEvent(const std::string&, const std::string&) override {}
  void Flush() override {}
};

class MediationAppsflyerServiceEditor final : public IMediationAppsflyerService {
 public:
  void SetAppsflyerKey(const std::string&, const std::string&) override {}
  void AddUserCategoryChangedListener(ChangeListener) override {}
  void AddAppsflyerConversationDataChangedListener(ChangeListener) override {}
  void TrackEvent(const std::string&, const std::string&) override {}
  Answer GetConversationData() override { return kAttribution; }
  EventValue GetData(const std::string&, const EventValue& defValue) override { return defValue; }
  Answer GetUserCategory() override { return kAttribution; }
  Answer GetAfChannel() override { return kAttribution; }
  Answer GetCampaignID() override { return kAttribution; }
  Answer GetMediaSource() override { return kAttribution; }
  bool IsFirstLaunch() override { return false; }
};

class MediationFacebookSdkServiceEditor final : public IMediationFacebookSdkService {
 public:
  void SetFacebookId(const std::string&) override {}
  void TrackFbEvent(const std::string&, double, const std::string&) override {}
};

}  // namespace

std::shared_ptr<IMediationSdk> MediationPlatformEditor::MakeSdk() {
  return std::make_shared<MediationSdkEditor>();
}

std::shared_ptr<IMediationAdViewHelper> MediationPlatformEditor::MakeBannerHelper() {
  return std::make_shared<MediationAdViewHelperEditor>();
}

std::shared_ptr<IMediationFullScreenAdHelper> MediationPlatformEditor::MakeInterstitialHelper() {
  return std::make_shared<MediationFullScreenAdHelperEditor>();
}

std::shared_ptr<IMediationRewardedAdHelper> MediationPlatformEditor::MakeRewardedHelper() {
  return std::make_shared<MediationRewardedAdHelperEditor>();
}

std::shared_ptr<IMediationEventService> MediationPlatformEditor::MakeEventService() {
  return std::make_shared<MediationEventServiceEditor>();
}

std::shared_ptr<IMediationAppsflyerService> MediationPlatformEditor::MakeAppsflyerService() {
  return std::make_shared<MediationAppsflyerServiceEditor>();
}

std::shared_ptr<IMediationFacebookSdkService> MediationPlatformEditor::MakeFacebookSdkService() {
  return std::make_shared<MediationFacebookSdkServiceEditor>();
}

}  // namespace tarsel
