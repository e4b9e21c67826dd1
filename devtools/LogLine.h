#pragma once

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/ui/RecyclingList.h"

namespace tarsel {

class Text;

/// One row of the log console. Field: colors, one for each level.
class LogLine : public ListItem {
 public:
  struct Row {
    LogLevel level;
    std::string text;
  };

 private:
  void Bind(Fields& fields) override;
  void OnRenderer() override;

  Ref<Text> label;
  std::vector<Color> colors;
};

}  // namespace tarsel
