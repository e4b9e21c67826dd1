/*
 * Gathers log text from a sink into a bounded queue and copies it to a list on the screen. Append
 * touches only the rows and flag under the lock, while Update takes a snapshot and works on the
 * widgets after releasing it.
 */
#include "devtools/LogConsole.h"

#include <utf8.h>

#include <utility>

#include "core/utils/Split.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

namespace tarsel {
namespace {

constexpr size_t kRowCharacters = 60;

}  // namespace

TARSEL_COMPONENT(LogConsole);

LogConsole::~LogConsole() {
  // The sink's callback captures this object, so it must not outlive it.
  if (sink) Log::RemoveSink(*sink);
}

void LogConsole::Bind(Fields& fields) {
  fields.Bind("window", window);
  fields.Bind("lines", lines);
  fields.Bind("btnClear", btnClear);
  fields.Bind("btnHide", btnHide);
}

void LogConsole::OnCreate() {
  sink = Log::AddSink([this](LogLevel level, const std::string& text) { Append(level, text); });
  btnClear->onClick.Subscribe(this, [this] { Clear(); });
  btnHide->onClick.Subscribe(this, [this] { Hide(); });
}

void LogConsole::Show() { window->SetActive(true); }

void LogConsole::Hide() { window->SetActive(false); }

void LogConsole::Clear() {
  const std::scoped_lock lock(mutex);
  rows.clear();
  changed = true;
}

void LogConsole::Append(LogLevel level, const std::string& message) {
  const std::scoped_lock lock(mutex);
  // Invalid bytes are replaced first, because utf8to32 throws on them.
  for (const std::string& line : Split(utf8::replace_invalid(message), '\n')) {
    const std::u32string characters = utf8::utf8to32(line);
    // A line of 130 characters becomes rows of 60, 60 and 10; an empty line gives none. Cutting by
    // code point never splits a character's bytes.
    for (size_t at = 0; at < characters.size(); at += kRowCharacters) {
      rows.push_back({level, utf8::utf32to8(characters.substr(at, kRowCharacters))});
      if (rows.size() > kMaxRows) rows.pop_front();
    }
  }
  changed = true;
}

std::optional<std::vector<LogLine::Row>> LogConsole::TakeChangedRows() {
  const std::scoped_lock lock(mutex);
  if (!std::exchange(changed, false)) return std::nullopt;
  return std::vector(rows.begin(), rows.end());
}

void LogConsole::Update() {
  // The changed flag stays set while hidden, so the first update after Show catches up.
  if (!window->ActiveSelf()) return;
  const auto shown = TakeChangedRows();
  if (!shown) return;
  const ScrollView* scroll = lines->Scroll();
  // Measured before SetData, since new rows can move the end.
  const bool atEnd = scroll->MaxOffset() - scroll->Offset() < lines->RowPitch();
  lines->SetData(*shown);
  if (atEnd) lines->LocateAt(lines->Count());
}

}  // namespace tarsel
