#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace tarsel {

class Button;
class Text;

/// The promotion that stands in for a full-screen ad when none is ready. It runs on unscaled time.
class LocalAdsDialog : public Component {
 public:
  /// Starts the countdown to the close button. Both texts travel in the dialog's events.
  void Setup(const std::string& place, const std::string& adType);
  void Close();

  Event<> onClose;

 private:
  void Bind(Fields& fields) override;
  void Update() override;
  void ShowCountDown();
  void Report(const char* eventName) const;

  Ref<Button> close;
  Ref<Button> jumpBtn;
  Ref<Text> countDownText;
  Ref<SceneObject> closeImg;
  int CountDownInitialSeconds = 3;
  float deltaTime = 0;
  int countDownSeconds = 0;
  std::string place_;
  std::string adType_;
};

}  // namespace tarsel
