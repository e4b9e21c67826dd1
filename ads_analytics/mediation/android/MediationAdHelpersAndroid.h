/*
 * Maps the helper interfaces onto the Java ad helpers. Each concrete class names its Java class,
 * and the common base does the showing and the listener work, so the classes here add just the
 * calls that differ by kind of ad. Java classes and methods are found by name at run time, so a
 * rename on the Java side is not noticed by the C++ compiler.
 */
#pragma once

#include "ads_analytics/mediation/android/MediationBaseAdHelperAndroid.h"

namespace tarsel {

/// The banner. The Java side chooses its position.
class MediationAdViewHelperAndroid final : public MediationBaseAdHelperAndroid,
                                           public IMediationAdViewHelper {
 public:
  void Show(const std::string& adUnitId, const std::string& placement,
            MediationSdkBase::AdViewPosition) override {
    ShowAd(adUnitId, placement);
  }
  void UpdatePosition(MediationSdkBase::AdViewPosition) override {}
  // The Java method is called "hide", unlike the name on this side.
  void Hidden(const std::string& placement) override { AdHelperObject().Call("hide", placement); }
  void Destroy(const std::string& placement) override {
    AdHelperObject().Call("destroy", placement);
  }

 private:
  JavaClass MediationAdClass() const override {
    return JavaClass("com.zeffo.mediation.external.adview.MediationBannerHelper");
  }
};

// The interface is a virtual base so that the rewarded class, which reaches it by two paths, has
// one copy of it, and this `Show` also serves `IMediationRewardedAdHelper`. Without that, the
// rewarded class would stay abstract.
class MediationFullScreenAdHelperAndroid : public MediationBaseAdHelperAndroid,
                                           public virtual IMediationFullScreenAdHelper {
 public:
  void Show(const std::string& adUnitId, const std::string& placement) override {
    ShowAd(adUnitId, placement);
  }
};

class MediationInterstitialHelperAndroid final : public MediationFullScreenAdHelperAndroid {
  JavaClass MediationAdClass() const override {
    return JavaClass("com.zeffo.mediation.external.interstitial.MediationInterstitialAdHelper");
  }
};

class MediationRewardedVideoHelperAndroid final : public MediationFullScreenAdHelperAndroid,
                                                  public IMediationRewardedAdHelper {
 public:
  // A question to the Java side on each call; the answer is not cached here.
  bool IsExtremeReady(const std::string& adUnitId) override {
    return AdHelperObject().Call<bool>("isExtremeReady", adUnitId);
  }

 private:
  JavaClass MediationAdClass() const override {
    return JavaClass("com.zeffo.mediation.external.rewarded.MediationVideoAdHelper");
  }
};

}  // namespace tarsel
