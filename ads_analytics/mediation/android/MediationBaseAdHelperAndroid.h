#pragma once

#include "ads_analytics/mediation/MediationInterfaces.h"
#include "platform/java/JavaPlayer.h"

namespace tarsel {

class MediationAdBaseAndroid : public MediationAdBase {
 public:
  /// None for a null ad.
  static OptionalAdInfo ParseAdInfo(const JavaObject& mediationAd);

 protected:
  JavaObject activity = JavaPlayer::CurrentActivity();
};

/// What the three kinds of ad share. Their callbacks come on Java threads and are queued for the
/// main one.
class MediationBaseAdHelperAndroid : public MediationAdBaseAndroid,
                                     public virtual IMediationAdHelper {
 public:
  bool IsReady(const std::string& adUnitId) override;
  void AddAdStatsChangedListener(AdStatsListener listener) override;
  void RemoveAdStatsChangedListener(AdStatsListener listener) override;
  void SetAdDisplayedListener(AdListener listener) override { OnAdDisplayed = std::move(listener); }
  void SetAdHiddenListener(AdHiddenListener listener) override { OnAdHidden = std::move(listener); }
  void SetAdClickListener(AdListener listener) override { OnAdClicked = std::move(listener); }
  void SetAdDisplayFailedListener(AdFailedListener listener) override {
    OnAdDisplayFailed = std::move(listener);
  }

 protected:
  virtual JavaClass MediationAdClass() const = 0;
  JavaObject AdHelperObject() const { return MediationAdClass().CallStatic("getInstance"); }
  /// The ad reports to the four listeners as they are now, whatever is set later.
  void ShowAd(const std::string& adUnitId, const std::string& placement) const;

 private:
  JavaObject MediationAdListenerProxy() const;
  static JavaObject MediationAdStatsListenerProxy(AdStatsListener listener);
};

}  // namespace tarsel
