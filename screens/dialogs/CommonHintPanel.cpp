#include "screens/dialogs/CommonHintPanel.h"

#include "platform/ui/Text.h"

namespace tarsel {
namespace {

constexpr float kLifeSeconds = 2;

}  // namespace

TARSEL_COMPONENT(CommonHintPanel);

void CommonHintPanel::Bind(Fields& fields) { fields.Bind("_content", _content); }

void CommonHintPanel::Show(const std::string& content) {
  _content->SetText(content);
  // A delayed destruction also runs out while the page around the toast is hidden.
  Destroy(Object(), kLifeSeconds);
}

}  // namespace tarsel
