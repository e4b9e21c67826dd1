#pragma once

#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/Input.h"

namespace tarsel {

class Text;

/// One line of typed UTF-8 text, drawn literally. Fields: label (its Text), placeholder (shown
/// while empty), characterLimit (0: none), text.
class InputField : public Control {
 public:
  InputField() : Control(1) {}

  /// Raised when the text changes, by typing or by `SetText`.
  Event<const std::string&> onValueChanged;
  /// Raised on Enter. A press elsewhere only takes the focus.
  Event<const std::string&> onSubmit;

  const std::string& Content() const { return content_; }
  /// Cut to the character limit.
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  void SetCharacterLimit(int limit) { characterLimit_ = limit; }

  bool IsFocused() const { return focused_; }
  void Focus();

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Blur();
  void Submit();
  void Insert(const std::string& typed);
  void Press(Key key);
  void Replace(size_t from, size_t to, const std::string& text);
  size_t Before(size_t offset) const;
  size_t After(size_t offset) const;
  void Show();

  std::string content_;
  int characterLimit_ = 0;
  Ref<Text> label_;
  Ref<SceneObject> placeholder_;
  Ref<SceneObject> caretMark_;
  size_t caret_ = 0;
  double blinkStart_ = 0;
  bool focused_ = false;
};

}  // namespace tarsel
