/*
 * Keeps two static maps from message key to listener list, one lasting and one once-only.
 * DispatchEvent runs a list while holding a shared pointer to it, so callbacks may add or remove
 * listeners during the run.
 */
#include "core/events/MessageCenter.h"

#include <algorithm>

namespace tarsel {
namespace {

using List = std::vector<EventCallBack>;

// The key's list, or an empty one that belongs to nobody.
std::shared_ptr<List> ListOf(const auto& lists, MessageCenter::Key type) {
  const auto entry = lists.find(type);
  return entry == lists.end() ? std::make_shared<List>() : entry->second;
}

void Run(const List& list, const EventArgs& args) {
  // An index survives a reallocation that would invalidate an iterator, and the size is read anew
  // each turn.
  for (std::size_t i = 0; i < list.size(); ++i) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the call may change the list
    const EventCallBack callBack = list[i];
    callBack(args);
  }
}

bool Contains(const List& list, const EventCallBack& callBack) {
  return std::ranges::find(list, callBack) != list.end();
}

}  // namespace

void MessageCenter::AddEvent(Key type, EventCallBack callBack, bool isOnce, bool isFirst) {
  auto& list = (isOnce ? m_OnceEventDic : m_EventDic)[type];
  if (!list) list = std::make_shared<List>();
  // Also drops listeners whose owner is gone. With A and B listed, adding A again gives B, A.
  std::erase_if(*list, [&](const auto& other) { return other == callBack || !other.IsAlive(); });
  list->insert(isFirst ? list->begin() : list->end(), std::move(callBack));
}

void MessageCenter::RemoveEvent(Key type, const EventCallBack& callBack) {
  std::erase(*ListOf(m_EventDic, type), callBack);
  std::erase(*ListOf(m_OnceEventDic, type), callBack);
}

// Drops the list from the map without emptying it, so a dispatch already running it still calls
// the rest.
void MessageCenter::RemoveEvent(Key type) {
  m_EventDic.erase(type);
  m_OnceEventDic.erase(type);
}

void MessageCenter::RemoveEvent() {
  m_EventDic.clear();
  m_OnceEventDic.clear();
}

void MessageCenter::DispatchEvent(Key type, const EventArgs& args) {
  Run(*ListOf(m_EventDic, type), args);
  // Looked up after the lasting listeners ran, so a once-only listener that they added runs in
  // this dispatch.
  const auto once = ListOf(m_OnceEventDic, type);
  Run(*once, args);
  once->clear();
}

bool MessageCenter::ContainedEvent(Key type) {
  return std::ranges::any_of(*ListOf(m_EventDic, type), &EventCallBack::IsAlive);
}

bool MessageCenter::ContainedEvent(Key type, const EventCallBack& callBack) {
  return Contains(*ListOf(m_EventDic, type), callBack);
}

bool MessageCenter::ContainedOnceEvent(Key type, const EventCallBack& callBack) {
  return Contains(*ListOf(m_OnceEventDic, type), callBack);
}

}  // namespace tarsel
