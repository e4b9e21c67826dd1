#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace tarsel {

class AwardItems;

/// The medal tab of the profile page.
class InnerAward : public Component {
 public:
  void RefreshData();

 private:
  void Bind(Fields& fields) override;

  /// In the order of `AwardType`.
  std::vector<Ref<AwardItems>> _medals;
};

}  // namespace tarsel
