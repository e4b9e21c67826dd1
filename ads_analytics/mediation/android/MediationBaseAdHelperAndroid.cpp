/*
 * Bridges ad calls to Java and brings ad events back to the main thread. `ShowAd` wraps the
 * current listeners in a proxy; when Java calls it, the callback queues a closure on the
 * dispatcher, which later reads the ad and calls the listener. Stats listeners take the same path
 * through a proxy of their own.
 */
#include "ads_analytics/mediation/android/MediationBaseAdHelperAndroid.h"

#include "ads_analytics/mediation/MediationMainThreadDispatcher.h"
#include "ads_analytics/mediation/android/MediationSdkUtilsAndroid.h"
#include "platform/java/JavaProxy.h"

namespace tarsel {
namespace {

// A Java callback whose first argument is the ad, which is read on the main thread.
template <class... Detail>
JavaCallbacks::mapped_type Queued(std::function<void(const OptionalAdInfo&, Detail...)> listener) {
  return [listener = std::move(listener)](const JavaArguments& args) {
    // Tested before queueing, so an event that nobody listens to costs the main thread nothing.
    if (!listener) return;
    // Captured by value, because the Java callback has returned by the time the closure runs.
    MediationMainThreadDispatcher::Enqueue([listener, args] {
      listener(MediationAdBaseAndroid::ParseAdInfo(args.at(0)),
               args.at(1).template As<Detail>()...);
    });
  };
}

}  // namespace

// A null ad gives none, so listeners must test the value before they use it. Otherwise each field
// costs one call into Java, and the CPM becomes `Price`.
OptionalAdInfo MediationAdBaseAndroid::ParseAdInfo(const JavaObject& mediationAd) {
  if (mediationAd.IsNull()) return std::nullopt;
  return MediationSdkBase::AdInfo{.AdUnitIdentifier = mediationAd.Call<std::string>("getAdUnitId"),
                                  .NetworkName = mediationAd.Call<std::string>("getNetworkName"),
                                  .Price = mediationAd.Call<double>("getCpm"),
                                  .Currency = mediationAd.Call<std::string>("getCurrency")};
}

bool MediationBaseAdHelperAndroid::IsReady(const std::string& adUnitId) {
  return AdHelperObject().Call<bool>("isReady", adUnitId);
}

void MediationBaseAdHelperAndroid::AddAdStatsChangedListener(AdStatsListener listener) {
  AdHelperObject().Call("addAdStatsChangedListener",
                        MediationAdStatsListenerProxy(std::move(listener)));
}

void MediationBaseAdHelperAndroid::RemoveAdStatsChangedListener(AdStatsListener listener) {
  AdHelperObject().Call("removeAdStatsChangedListener",
                        MediationAdStatsListenerProxy(std::move(listener)));
}

// The proxy is built anew for each show and copies the listeners set at that moment. Set them
// before showing: a later change takes effect with the next show.
void MediationBaseAdHelperAndroid::ShowAd(const std::string& adUnitId,
                                          const std::string& placement) const {
  AdHelperObject().Call("show", adUnitId, placement, activity, MediationAdListenerProxy());
}

JavaObject MediationBaseAdHelperAndroid::MediationAdListenerProxy() const {
  return MakeJavaProxy("com.zeffo.mediation.external.MediationAdListener",
                       {{"onAdDisplayed", Queued(OnAdDisplayed)},
                        {"onAdHidden", Queued(OnAdHidden)},
                        {"onAdClicked", Queued(OnAdClicked)},
                        {"onAdDisplayFailed", Queued(OnAdDisplayFailed)}});
}

JavaObject MediationBaseAdHelperAndroid::MediationAdStatsListenerProxy(AdStatsListener listener) {
  const auto onAdStatsChange = [listener = std::move(listener)](const JavaArguments& args) {
    // Two tests, because either the handle or the function it holds can be empty.
    if (!listener || !*listener) return;
    // The state is read at once on the calling thread, with `Loading` as the fallback, while the
    // ad is kept as a Java object and parsed on the main thread.
    const AdState state = MediationSdkUtilsAndroid::ParseEnum(args.at(1), AdState::Loading);
    MediationMainThreadDispatcher::Enqueue(
        [listener, state, ad = args.at(2)] { (*listener)(state, ParseAdInfo(ad)); });
  };
  return MakeJavaProxy("com.zeffo.mediation.external.MediationAdStatsListener",
                       {{"onAdStatsChange", onAdStatsChange}});
}

}  // namespace tarsel
