#pragma once

#include <strings.h>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <map>
#include <string>

#include "platform/java/JavaObject.h"
#include "platform/java/JavaPlayer.h"

namespace tarsel {

class MediationSdkUtilsAndroid {
 public:
  /// A java.util.HashMap of the same entries.
  static JavaObject ConvertHashMap(const std::map<std::string, std::string>& dict) {
    const JavaObject map = JavaClass("java.util.HashMap").New();
    for (const auto& [key, value] : dict) map.Call("put", key, value);
    return map;
  }

  /// The enumerator named like the Java one, whatever the case.
  template <class Enum>
  static Enum ParseEnum(const JavaObject& javaValue, Enum fallback) {
    const std::string name = javaValue.Call<std::string>("name");
    Enum value = fallback;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto enumerator) {
      if (strcasecmp(enumerator.name, name.c_str()) == 0) value = enumerator.value;
    });
    return value;
  }
};

/// The way to the SDK's Java object, which is fetched anew for every operation.
class JavaMediationSdk {
 public:
  JavaObject Get() const { return MediationSdkClass.CallStatic("getInstance", activity); }

 private:
  JavaObject activity = JavaPlayer::CurrentActivity();
  JavaClass MediationSdkClass{"com.zeffo.mediation.external.ZeffoMediationSdk"};
};

}  // namespace tarsel
