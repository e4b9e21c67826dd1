#pragma once

#include "platform/scene/Component.h"

namespace tarsel {

class Button;
class MainPanel;

/// A one-button confirmation that redraws the home screen's tournament entry.
class GetRankAwardPanel : public Component {
 public:
  void Init(MainPanel* mainPanel);

 private:
  void Bind(Fields& fields) override;
  void Start() override;

  Ref<Button> _confirm;
  Ref<MainPanel> _mainPanel;
};

}  // namespace tarsel
