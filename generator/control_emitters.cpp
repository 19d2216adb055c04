#include "generator/control_emitters.h"

#include <array>

#include "common/short_string.h"
#include "common/text_case.h"
#include "generator/emitter_parts.h"
#include "generator/statement_writers.h"

namespace dlg {
namespace {

using Emitter = void (*)(TextOutput&, const WriterState&, const ScriptItem&);

// Indexed by kind; the loader only hands over kinds 1 to 13.
constexpr std::array<Emitter, kLastControlKind + 1> kEmitters = {
    nullptr,         EmitButton,     EmitStaticText, EmitStaticText,     EmitInputLine,
    EmitLabel,       EmitHistory,    EmitNumericControl, EmitCluster,    EmitCluster,
    EmitCluster,     EmitListBox,    EmitMemo,       EmitScrollBar};

}  // namespace

bool IsOptionButton(const ScriptItem& item) {
  return item.kind == kButtonKind && EqualIgnoringCase(item.className.View(), "POptionButton");
}

void WriteNewStart(TextOutput& out, const ScriptItem& item, std::string_view className) {
  out.Write(item.varName, " := New(", className, ", Init(R, ");
}

std::string SubstitutedClass(const ScriptItem& item, std::string_view compared,
                             std::string_view replacement) {
  if (EqualIgnoringCase(item.className.View(), compared)) return Cut(replacement, kClassNameMax);
  return Cut(item.className.View(), kClassNameMax);
}

std::string OptionsArgument(const ScriptItem& item) {
  if (item.optionIds[0].empty()) return "DeFaultOpts";
  return Cut(JoinOptionIds(item), kOptionsArgumentMax);
}

void WriteInsertLine(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  out.Line(state.dialogVarName, "^.Insert(", item.varName, ");");
}

void WriteStandardTail(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  WriteHelpCtx(out, item.varName.View(), item.helpCtxName.View(), item.helpCtx);
  WriteOptionsAndEventMask(out, item, item.varName.View());
  WriteInsertLine(out, state, item);
}

void EmitControl(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  if (item.kind > 0 && item.kind <= kLastControlKind) kEmitters[item.kind](out, state, item);
  out.EndLine();
}

void EmitButton(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  WriteBounds(out, item, false);
  WriteNewStart(out, item, item.className.View());
  if (IsOptionButton(item)) {
    out.Line(item.optionIds[0], ", ", item.optionIds[1], "));");
  } else {
    const auto& f = item.As<ButtonFields>();
    out.Write(QuoteText(f.title), ", ");
    if (f.commandName.empty()) {
      out.Write(f.command);
    } else {
      out.Write(Cut(f.commandName, kCommandTextMax));
    }
    out.Line(", ", ButtonFlagsText(f.buttonFlags), "));");
  }
  WriteStandardTail(out, state, item);
}

void EmitNumericControl(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  const auto& f = item.As<NumericFields>();
  WriteBounds(out, item, false);
  WriteNewStart(out, item, item.className.View());
  out.Line(f.numArg1, ", ", f.numArg2, ", ", f.numArg3, ", ", f.numArg4, "));");
  WriteStandardTail(out, state, item);
}

void EmitListBox(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  const auto& f = item.As<ListBoxFields>();
  WriteBounds(out, item, false);
  WriteNewStart(out, item, item.className.View());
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
  WriteBounds(out, item, false);
  WriteNewStart(out, item, item.className.View());
  out.Write(f.scrollBar1Name.empty() ? "Nil, " : "PScrollbar(Control1), ");
  out.Write(f.scrollBarName.empty() ? "Nil, " : "PScrollbar(Control), ");
  out.Line("Nil, ", f.bufSize, "));");
  WriteStandardTail(out, state, item);
}

void EmitScrollBar(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  WriteBounds(out, item, false);
  out.Line(item.varName, " := New(", item.className, ", Init(R));");
  WriteStandardTail(out, state, item);
}

}  // namespace dlg
