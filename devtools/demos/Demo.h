#pragma once

#include "backend/request/PelkAPI.h"
#include "platform/scene/Component.h"

namespace tarsel {

struct ReportClickOperation : PelkAPIOperation {
  ReportClickOperation();
};
using ReportClickInput = PelkAPIInput;
struct ReportClickOutput {
  std::int64_t utc_time = 0;
};
BOOST_DESCRIBE_STRUCT(ReportClickOutput, (), (utc_time))

/// The network demo: asks for the server's time through the bare request pipeline.
class Demo : public Component {
  void OnCreate() override;
  void Start() override;
};

}  // namespace tarsel
