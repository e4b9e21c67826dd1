#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads_analytics/mediation/MediationInterfaces.h"

namespace tarsel {

/// An event as an outside service received it.
struct SentEvent {
  std::string name;
  /// Every value as text, in the order sent: 12, 0.5, true, null, or a string without its quotes.
  std::vector<std::pair<std::string, std::string>> parameters;
  /// The parameters exactly as sent, for services that take JSON.
  std::string json;

  /// "(absent)" when there is no such parameter.
  std::string operator[](const std::string& key) const;
  /// "key=value key=value" of a behaviour event, without the common parameters.
  std::string Own() const;
};

/// The events that one service received, oldest first.
struct SentEvents {
  std::vector<SentEvent> all;

  std::vector<std::string> Names() const;
  int Count(const std::string& name) const;
  /// Throws when no event has that name.
  const SentEvent& Last(const std::string& name) const;
  void Clear() { all.clear(); }
};

/// One kind of ad, played by the test. As with a real SDK, outcomes arrive in the next frame.
class ScriptedAd final : public MediationAdBase,
                         public IMediationAdViewHelper,
                         public IMediationRewardedAdHelper {
 public:
  bool ready = false;
  /// What the callbacks say about the ad.
  OptionalAdInfo info = MediationSdkBase::AdInfo{"unit", "admob", 100, "USD"};
  /// Placements, in the order asked for.
  std::vector<std::string> shown;
  std::vector<std::string> destroyed;

  /// Displays the ad and closes it.
  void Finish(bool hasReward = true);
  void Display();
  void Close(bool hasReward = true);
  void Click();
  void Fail();
  /// Sets `ready` to match and tells the state listeners.
  void ChangeState(AdState state);

  bool IsReady(const std::string&) override { return ready; }
  bool IsExtremeReady(const std::string&) override { return ready; }
  void AddAdStatsChangedListener(AdStatsListener listener) override;
  void RemoveAdStatsChangedListener(AdStatsListener listener) override;
  void SetAdDisplayedListener(AdListener listener) override { OnAdDisplayed = listener; }
  void SetAdHiddenListener(AdHiddenListener listener) override { OnAdHidden = listener; }
  void SetAdClickListener(AdListener listener) override { OnAdClicked = listener; }
  void SetAdDisplayFailedListener(AdFailedListener listener) override {
    OnAdDisplayFailed = listener;
  }
  void Show(const std::string&, const std::string& placement) override {
    shown.push_back(placement);
  }
  void Show(const std::string& unit, const std::string& placement,
            MediationSdkBase::AdViewPosition) override {
    Show(unit, placement);
  }
  void UpdatePosition(MediationSdkBase::AdViewPosition) override {}
  void Hidden(const std::string&) override {}
  void Destroy(const std::string& placement) override { destroyed.push_back(placement); }

 private:
  std::vector<AdStatsListener> stateListeners_;
};

/// Takes the place of the mediation SDK and the analytics services from its construction on. Make
/// it a member of the fixture, so that it is there before the game starts.
class ScriptedServices {
 public:
  ScriptedServices();
  ScriptedServices(const ScriptedServices&) = delete;
  ScriptedServices& operator=(const ScriptedServices&) = delete;

  // No ad is ready until the test says so.
  ScriptedAd banner;
  ScriptedAd interstitial;
  ScriptedAd video;

  /// Behaviour events.
  SentEvents events;
  SentEvents umeng;
  SentEvents appsflyer;
  /// A purchase is recorded as "purchase" with an "amount".
  SentEvents facebook;
  SentEvents firebase;
  /// The last behaviour event before each upload.
  std::vector<std::string> flushedAfter;
  /// Set-up calls in order, such as "SetUserGroup group_2" or "Umeng.Start key group_2".
  std::vector<std::string> calls;

  bool facebookInitializes = true;
  bool firebaseAvailable = true;
  /// Lets a screen of the Facebook SDK cover or uncover the game.
  std::function<void(bool isGameShown)> onFacebookScreen;

  /// What the attribution service answers, by "category", "conversion", "channel", "campaign" and
  /// "source".
  std::map<std::string, std::string> attribution;
  /// Calls the attribution listeners on another thread and waits for them.
  void ReportAttributionChange(bool hasChanged = true);
  std::vector<IMediationAppsflyerService::ChangeListener> attributionListeners;
};

}  // namespace tarsel
