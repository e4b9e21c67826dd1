#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "devtools/LogLine.h"

namespace tarsel {

class Button;

/// The newest rows of the log on the screen. It collects them from its creation on, also while it
/// is hidden, and follows the end of the log unless the reader has scrolled away from it.
class LogConsole : public Component {
 public:
  static constexpr size_t kMaxRows = 1000;

  ~LogConsole() override;

  void Show();
  void Hide();
  void Clear();

 private:
  void Bind(Fields& fields) override;
  void OnCreate() override;
  void Update() override;
  /// From any thread.
  void Append(LogLevel level, const std::string& message);
  /// None when nothing has changed since the last call.
  std::optional<std::vector<LogLine::Row>> TakeChangedRows();

  Ref<SceneObject> window;
  Ref<RecyclingList> lines;
  Ref<Button> btnClear;
  Ref<Button> btnHide;
  std::optional<int> sink;
  std::mutex mutex;  // guards the two below
  std::deque<LogLine::Row> rows;
  bool changed = false;
};

}  // namespace tarsel
