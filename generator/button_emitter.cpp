/*
 * Writes the Pascal statements for one button: its bounds, a New call whose arguments depend on
 * the class name, then the shared tail.
 */
#include "generator/button_emitter.h"

#include "common/short_string.h"
#include "generator/emitter_parts.h"
#include "generator/flag_format.h"
#include "generator/statement_writers.h"

namespace dlg {

void EmitButton(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  WriteBounds(out, item, BoundsIndent::kNone);
  WriteConstructionStart(out, item, item.className.View());
  // The class name decides here, not the kind; either branch must close both Init and New, which
  // WriteConstructionStart leaves open.
  if (HasOptionButtonClass(item)) {
    out.Line(item.optionIds[0], ", ", item.optionIds[1], "));");
  } else {
    const auto& f = item.As<ButtonFields>();
    WriteQuoted(out, f.title);
    out.Write(", ");
    // A command name wins over the number.
    if (f.commandName.empty()) {
      out.Write(f.command);
    } else {
      out.Write(Cut(f.commandName, kCommandTextMax));
    }
    if (f.buttonFlags < kLowButtonFlagWords) {
      out.Line(", ", LowButtonFlags(f.buttonFlags), "));");
    } else {
      out.Line(", ", FormatButtonFlags(f.buttonFlags), "));");
    }
  }
  WriteStandardTail(out, state, item);
}

}  // namespace dlg
