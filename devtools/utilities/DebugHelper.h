#pragma once

#include "platform/scene/Component.h"

namespace tarsel {

/// Holds a test scene's settings for a prop flight.
class DebugHelper : public Component {
 public:
  Vec2 position;
  Prefab flightPrefab;

 private:
  void Bind(Fields& fields) override;
};

}  // namespace tarsel
