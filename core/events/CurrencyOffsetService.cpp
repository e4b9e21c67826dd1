/*
 * Keeps a running amount per group id and raises an event when amounts change. AddCurrencyOffset
 * creates or extends a group and returns the id that ClearCurrencyOffset later needs, while
 * GetCurrencyOffset sums over the groups of one prop type.
 */
#include "core/events/CurrencyOffsetService.h"

#include <stdexcept>

namespace tarsel {
namespace {

constexpr int kGroupIdCount = 65536;

}  // namespace

int CurrencyOffsetService::AddCurrencyOffset(PropType currency, int amount, int existingGroupId) {
  const int groupId = existingGroupId == kNewGroup ? TakeGroupId() : existingGroupId;
  // An existing group is left as it is, and a new one starts at 0, so the next line serves both:
  // adding 3 and then 2 gives 5.
  const auto group = _currencyOffsets.try_emplace(groupId, IntNumberOffset{currency, 0}).first;
  group->second._amount += amount;
  onCurrencyOffsetChanged.Raise(currency, false);
  return groupId;
}

// The ids go round, passing over those still in use.
int CurrencyOffsetService::TakeGroupId() {
  // Tries every id once at most; after 65535 comes 0.
  for (int tries = 0; tries < kGroupIdCount; ++tries) {
    const int id = _currencyOffsetsGroupId;
    _currencyOffsetsGroupId = (id + 1) % kGroupIdCount;
    if (!_currencyOffsets.contains(id)) return id;
  }
  throw std::length_error("Every offset group is in use");
}

void CurrencyOffsetService::ClearCurrencyOffset(int groupId) {
  // Taken out before the event, so listeners read the reduced sum. An unknown id raises nothing.
  const auto group = _currencyOffsets.extract(groupId);
  if (group) onCurrencyOffsetChanged.Raise(group.mapped()._currency, true);
}

int CurrencyOffsetService::GetCurrencyOffset(PropType currencyType) const {
  int sum = 0;
  for (const auto& [id, offset] : _currencyOffsets) {
    if (offset._currency == currencyType) sum += offset._amount;
  }
  return sum;
}

void CurrencyOffsetService::ClearAllCurrencyOffset() {
  _currencyOffsets.clear();
  for (auto type : {PropType::Holder, PropType::Rotate, PropType::Undo, PropType::BonusBlock}) {
    onCurrencyOffsetChanged.Raise(type, true);
  }
}

void CurrencyOffsetService::HandleAscensionStarted() {
  _currencyOffsetsGroupId = 0;
  _currencyOffsets.clear();
}

}  // namespace tarsel
