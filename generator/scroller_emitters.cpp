/*
 * Writes the construction of list boxes, memos and scroll bars. Each emitter sets R first, because
 * the Init call reads it, and ends with the standard tail that inserts the control.
 */
#include "generator/scroller_emitters.h"

#include "generator/emitter_parts.h"
#include "generator/statement_writers.h"

namespace dlg {

void EmitListBox(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  const auto& f = item.As<ListBoxFields>();
  WriteBounds(out, item, BoundsIndent::kNone);
  WriteConstructionStart(out, item, item.className.View());
  out.Write(f.columns);
  if (f.scrollBarName.empty()) {
    out.Line(", Nil));");
  } else {
    out.Line(", PScrollbar(", f.scrollBarName, ")));");
  }
  WriteStandardTail(out, state, item);
}

// The scroll-bar names only decide whether a bar is passed; the bars
// themselves are always the general variables Control1 and Control.
void EmitMemo(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  const auto& f = item.As<MemoFields>();
  WriteBounds(out, item, BoundsIndent::kNone);
  WriteConstructionStart(out, item, item.className.View());
  // The first bar argument depends on scrollBar1Name, the second on scrollBarName. Control1Needed
  // in dialog_source.cpp tests the same scrollBar1Name to declare Control1, so both conditions
  // must change together.
  out.Write(f.scrollBar1Name.empty() ? "Nil, " : "PScrollbar(Control1), ");
  out.Write(f.scrollBarName.empty() ? "Nil, " : "PScrollbar(Control), ");
  out.Line("Nil, ", f.bufSize, "));");
  WriteStandardTail(out, state, item);
}

void EmitScrollBar(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  WriteBounds(out, item, BoundsIndent::kNone);
  // Init takes R alone here, so the shared opening, which ends in "R, ", cannot be used.
  out.Line(item.varName, " := New(", item.className, ", Init(R));");
  WriteStandardTail(out, state, item);
}

}  // namespace dlg
