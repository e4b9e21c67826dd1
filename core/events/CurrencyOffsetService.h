#pragma once

#include <map>

#include "core/Singleton.h"
#include "meta/milestones/PropType.h"
#include "platform/base/Event.h"

namespace tarsel {

/// Props that were granted but are not shown yet, in numbered groups. A prop button shows its stock
/// minus the offset until the reward has reached it. Nothing is saved. Main thread only.
class CurrencyOffsetService : public Singleton<CurrencyOffsetService> {
 public:
  static constexpr int kNewGroup = -1;

  /// Returns the group that took the amount. A group keeps the prop type it was made with.
  int AddCurrencyOffset(PropType currency, int amount, int existingGroupId = kNewGroup);
  void ClearCurrencyOffset(int groupId);
  int GetCurrencyOffset(PropType currencyType) const;
  void ClearAllCurrencyOffset();
  /// Forgets everything, without telling the listeners.
  void HandleAscensionStarted();

  /// The prop type, and true after a clear or false after an addition.
  Event<PropType, bool> onCurrencyOffsetChanged;

 private:
  struct IntNumberOffset {
    PropType _currency;
    int _amount;
  };

  int TakeGroupId();

  int _currencyOffsetsGroupId = 0;
  std::map<int, IntNumberOffset> _currencyOffsets;
};

}  // namespace tarsel
