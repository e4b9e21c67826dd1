/*
 * Draws one row by setting its text and colour; the level's number is the index into colors, and
 * at() throws if there are too few.
 */
#include "devtools/LogLine.h"

#include "platform/ui/Text.h"

namespace tarsel {

TARSEL_COMPONENT(LogLine);

void LogLine::Bind(Fields& fields) {
  fields.Bind("label", label);
  fields.Bind("colors", colors);
}

void LogLine::OnRenderer() {
  const Row& row = Data<Row>();
  label->SetText(row.text);
  label->SetColor(colors.at(static_cast<size_t>(row.level)));
}

}  // namespace tarsel
