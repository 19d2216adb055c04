/*
 * Writes a numeric control as bounds, a New call with its four numbers in stored order, and the
 * standard tail, using the class name unchanged.
 */
#include "generator/numeric_emitter.h"

#include "generator/emitter_parts.h"
#include "generator/statement_writers.h"

namespace dlg {

void EmitNumericControl(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  const auto& f = item.As<NumericFields>();
  WriteBounds(out, item, BoundsIndent::kNone);
  WriteConstructionStart(out, item, item.className.View());
  out.Line(f.numArg1, ", ", f.numArg2, ", ", f.numArg3, ", ", f.numArg4, "));");
  WriteStandardTail(out, state, item);
}

}  // namespace dlg
