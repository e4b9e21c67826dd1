/*
 * Carries attribution calls to the Java service and its change events back. Listeners are first
 * collected in two lists, then `SetAppsflyerKey` hands them to Java inside one proxy. Values
 * travel the other way through `GetData` and `Ask`, both of which keep a Java null apart from a
 * real value.
 */
#include "ads_analytics/mediation/android/MediationAppsflyerServiceAndroid.h"

#include "platform/java/JavaProxy.h"

namespace tarsel {

// Add the listeners before this call: the proxy copies both lists, so it never reaches one added
// later. The iOS app id has no use on Android.
void MediationAppsflyerServiceAndroid::SetAppsflyerKey(const std::string& appsflyerKey,
                                                       const std::string& /*iosAppId*/) {
  Service().Call("setAppsflyerKey", appsflyerKey);
  Service().Call("addListener", MediationAppsflyerListenerProxy());
}

// Empty functions are dropped here because calling one later would throw inside the Java callback.
void MediationAppsflyerServiceAndroid::AddUserCategoryChangedListener(ChangeListener listener) {
  if (listener) OnUserCategoryChanged.push_back(std::move(listener));
}

void MediationAppsflyerServiceAndroid::AddAppsflyerConversationDataChangedListener(
    ChangeListener listener) {
  if (listener) OnAppsflyerConversationDataChanged.push_back(std::move(listener));
}

void MediationAppsflyerServiceAndroid::TrackEvent(const std::string& eventName,
                                                  const std::string& trackingParams) {
  Service().Call("trackEvent", eventName, trackingParams);
}

EventValue MediationAppsflyerServiceAndroid::GetData(const std::string& key,
                                                     const EventValue& defValue) {
  // The type held by `defValue` selects `T`, which sets both the type of the argument sent to Java
  // and the type read back. A text default is thus answered as a text.
  const auto fetch = [&]<class T>(const T& fallback) -> EventValue {
    const JavaObject value = Service().Call("getData", key, fallback);
    // A Java null becomes a null value, not `defValue`; the Java side has already been given the
    // default.
    if (value.IsNull()) return nullptr;
    // A null default stands for a text.
    return value.As<std::conditional_t<std::is_null_pointer_v<T>, std::string, T>>();
  };
  return std::visit(fetch, defValue);
}

IMediationAppsflyerService::Answer MediationAppsflyerServiceAndroid::Ask(const char* getter) const {
  const JavaObject text = Service().Call(getter);
  // Only a null means no answer. An empty Java text comes back as an empty string.
  return text.IsNull() ? Answer() : text.As<std::string>();
}

JavaObject MediationAppsflyerServiceAndroid::MediationAppsflyerListenerProxy() const {
  const auto callAll = [](const Listeners& listeners) {
    // The list is captured by value, so a callback on an SDK thread does not read the members
    // while another thread adds to them. Listeners run directly on the calling thread, in the
    // order they were added.
    return [listeners](const JavaArguments& args) {
      for (const ChangeListener& listener : listeners) listener(args.at(0).As<bool>());
    };
  };
  return MakeJavaProxy(
      "com.zeffo.mediation.external.appsflyer.AppsflyerService$MediationAppsflyerListener",
      {{"onUserCategoryChanged", callAll(OnUserCategoryChanged)},
       {"onAppsflyerConversationDataChanged", callAll(OnAppsflyerConversationDataChanged)}});
}

}  // namespace tarsel
