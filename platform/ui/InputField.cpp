/*
 * Edits one line of UTF-8 text at a caret kept as a byte offset. Focus subscribes the field to
 * Input's text and key events and Blur undoes it. Edits by typing, deleting or SetText meet in
 * Replace, which enforces the character limit, moves the caret and reports a change. Show then
 * brings label, placeholder and caret mark in line with the state, so code that changes the
 * content or caret should finish with it.
 */
#include "platform/ui/InputField.h"

#include <utf8.h>

#include "platform/host/Host.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tarsel {
namespace {

constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;

// In UTF-8 each byte after the first of a character has the form 10xxxxxx.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

int CharacterCount(const std::string& text) {
  return static_cast<int>(std::ssize(text) - std::ranges::count_if(text, IsContinuationByte));
}

/// Valid UTF-8 without control characters, at most `limit` characters long.
std::string Cleaned(const std::string& text, int limit) {
  std::string valid;
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
  std::string clean;
  for (const char byte : valid) {
    // Control characters are dropped without using up the limit.
    if (static_cast<unsigned char>(byte) < ' ') continue;
    // Only the first byte of a character spends the limit, so the cut never falls inside a
    // character. A limit of 0 or less yields an empty string.
    if (!IsContinuationByte(byte) && limit-- <= 0) break;
    clean += byte;
  }
  return clean;
}

}  // namespace

TARSEL_COMPONENT(InputField);

void InputField::Bind(Fields& fields) {
  Control::Bind(fields);
  fields.Bind("label", label_);
  placeholder_ = Object()->FindDescendant("placeholder");
  // A bound field takes precedence over the descendant found by name.
  if (fields.Has("placeholder")) fields.Bind("placeholder", placeholder_);
  fields.Bind("characterLimit", characterLimit_);
  fields.Bind("text", content_);
}

void InputField::OnCreate() {
  // Keeps typed markup as plain text.
  label_->SetRichText(false);
  caretMark_ = SceneObject::Create("caret", label_->Object());
  caretMark_->SetSizeDelta({kCaretWidth, label_->FontSize()});
  caretMark_->AddComponent<Image>()->SetColor(label_->Color());
  Show();
}

void InputField::SetText(const std::string& text) { Replace(0, content_.size(), text); }

void InputField::SetTextWithoutNotify(const std::string& text) {
  // A limit of 0 or less means no limit.
  content_ = Cleaned(text, characterLimit_ > 0 ? characterLimit_ : std::numeric_limits<int>::max());
  caret_ = content_.size();
  Show();
}

void InputField::Replace(size_t from, size_t to, const std::string& text) {
  const std::string before = content_;
  content_.erase(from, to - from);
  // Counted after the erase, so replaced text frees its own room: with a limit of 5, "hello" can
  // be swapped for five new characters.
  const int room = characterLimit_ > 0 ? characterLimit_ - CharacterCount(content_)
                                       : std::numeric_limits<int>::max();
  const std::string added = Cleaned(text, room);
  content_.insert(from, added);
  caret_ = from + added.size();
  Show();
  // Comes last, when caret and label already agree with the text. The listener gets a copy, which
  // stays unchanged if it edits the field.
  if (content_ != before) onValueChanged.Raise(std::string(content_));
}

void InputField::Insert(const std::string& typed) { Replace(caret_, caret_, typed); }

size_t InputField::Before(size_t offset) const {
  // Steps back one byte, then on to the first byte of that character. At 0 it stays put, so
  // Backspace there erases nothing.
  if (offset > 0) --offset;
  while (offset > 0 && IsContinuationByte(content_[offset])) --offset;
  return offset;
}

size_t InputField::After(size_t offset) const {
  if (offset < content_.size()) ++offset;
  while (offset < content_.size() && IsContinuationByte(content_[offset])) ++offset;
  return offset;
}

void InputField::Press(Key key) {
  switch (key) {
    case Key::Backspace:
      return Replace(Before(caret_), caret_, "");
    case Key::Delete:
      return Replace(caret_, After(caret_), "");
    case Key::Enter:
      return Submit();
    case Key::Left:
      caret_ = Before(caret_);
      break;
    case Key::Right:
      caret_ = After(caret_);
      break;
    case Key::Home:
      caret_ = 0;
      break;
    case Key::End:
      caret_ = content_.size();
      break;
  }
  Show();
}

void InputField::Focus() {
  // A second call must not subscribe again or move the caret.
  if (std::exchange(focused_, true)) return;
  caret_ = content_.size();
  Input::OnText().Subscribe(this, [this](const std::string& typed) { Insert(typed); });
  Input::OnKey().Subscribe(this, [this](Key key) { Press(key); });
  Host::Current().SetTextInput(true);
  Show();
}

void InputField::Blur() {
  if (!std::exchange(focused_, false)) return;
  Input::OnText().Unsubscribe(this);
  Input::OnKey().Unsubscribe(this);
  // Another field may have taken focus already; text input stays on while anyone still listens.
  Host::Current().SetTextInput(Input::OnText().HasListeners());
  Show();
}

void InputField::Submit() {
  // Blurs first, so a listener that focuses the field again has the last word.
  Blur();
  onSubmit.Raise(std::string(content_));
}

void InputField::OnPointerClick(const PointerEvent& event) {
  if (!AcceptsInput()) return;
  Focus();
  const float x = label_->Object()->WorldToLocal(event.position).x;
  caret_ = 0;
  // Passes each character whose middle lies left of the click. For one spanning 10 to 20, a click
  // at 16 puts the caret after it and one at 14 before it.
  while (caret_ < content_.size() &&
         (label_->CaretX(caret_) + label_->CaretX(After(caret_))) / 2 < x) {
    caret_ = After(caret_);
  }
  Show();
}

void InputField::Update() {
  Control::Update();
  if (!focused_) return;
  // Shown for the first half of each second since the last Show, so the caret is visible right
  // after an edit or a move.
  caretMark_->SetActive(std::fmod(Time::UnscaledNow() - blinkStart_, kBlinkSeconds) <
                        kBlinkSeconds / 2);
  const auto touch = Input::Touch();
  // Only a new press outside takes the focus away; a drag that leaves the field does not.
  if (touch && Input::TouchBegan() && !Object()->ContainsPoint(*touch)) Blur();
}

void InputField::OnDisable() {
  Control::OnDisable();
  Blur();
}

void InputField::Show() {
  label_->SetText(content_);
  if (placeholder_) placeholder_->SetActive(content_.empty() && !focused_);
  // The mark does not exist until OnCreate, and text may be set earlier.
  if (!caretMark_) return;
  blinkStart_ = Time::UnscaledNow();
  caretMark_->SetActive(focused_);
  caretMark_->SetLocalPosition({label_->CaretX(caret_), caretMark_->LocalPosition().y});
}

}  // namespace tarsel
