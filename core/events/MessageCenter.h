#pragma once

#include <any>
#include <compare>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/Singleton.h"
#include "core/events/Listener.h"

namespace tarsel {

enum class Message { Tiny_Hint_Props_Count_Change = 0 };

using EventArgs = std::vector<std::any>;
using EventCallBack = Listener<EventArgs>;

/// Messages named by the values of any enumeration, with lasting and once-only listeners.
class MessageCenter : public Singleton<MessageCenter> {
 public:
  struct Key {
    template <class Enum>
      requires std::is_enum_v<Enum>
    Key(Enum name) : type(typeid(Enum)), value(static_cast<int>(name)) {}
    friend auto operator<=>(const Key&, const Key&) = default;

    std::type_index type;
    int value;
  };

  /// A callback that is in the list already moves to its new place.
  static void AddEvent(Key type, EventCallBack callBack, bool isOnce = false, bool isFirst = false);
  static void RemoveEvent(Key type, const EventCallBack& callBack);
  static void RemoveEvent(Key type);
  static void RemoveEvent();
  /// Runs the lasting listeners, then the once-only ones, which it drops. The lists are live: a
  /// callback added meanwhile is called too.
  static void DispatchEvent(Key type, const EventArgs& args = {});

  static bool ContainedEvent(Key type);
  static bool ContainedEvent(Key type, const EventCallBack& callBack);
  /// Stays true after the once-only listeners have run.
  static bool ContainedOnceEvent(Key type) { return m_OnceEventDic.contains(type); }
  static bool ContainedOnceEvent(Key type, const EventCallBack& callBack);

  void Dispose() { RemoveEvent(); }

 private:
  // Shared, so that a list outlives its removal by one of its own callbacks.
  using Lists = std::map<Key, std::shared_ptr<std::vector<EventCallBack>>>;

  static inline Lists m_EventDic;
  static inline Lists m_OnceEventDic;
};

}  // namespace tarsel
