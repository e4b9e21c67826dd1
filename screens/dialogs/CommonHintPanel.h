#pragma once

#include <string>

#include "platform/base/Ref.h"
#include "platform/scene/Component.h"

namespace tarsel {

class Text;

// A toast that removes itself after two seconds.
class CommonHintPanel : public Component {
 public:
  void Show(const std::string& content);

  void Bind(Fields& fields) override;

 private:
  Ref<Text> _content;
};

}  // namespace tarsel
