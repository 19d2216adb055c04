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

// "<var> := New(<class>, Init(R, " -- the common start of most constructions.
void WriteNewStart(TextOutput& out, const ScriptItem& item, std::string_view className) {
  out.Write(item.varName.View());
  out.Write(" := New(");
  out.Write(className);
  out.Write(", Init(R, ");
}

}  // namespace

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
  out.Write(state.dialogVarName);
  out.Write("^.Insert(");
  out.Write(item.varName.View());
  out.Line(");");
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
  if (EqualIgnoringCase(item.className.View(), "POptionButton")) {
    out.Line(std::string(item.optionIds[0].View()) + ", " + std::string(item.optionIds[1].View()) +
             "));");
  } else {
    const auto& f = item.As<ButtonFields>();
    const std::string command = f.commandName.empty()
                                    ? std::to_string(f.command)
                                    : Cut(f.commandName.View(), kCommandTextMax);
    out.Line(QuoteText(f.title.View()) + ", " + command + ", " + ButtonFlagsText(f.buttonFlags) +
             "));");
  }
  WriteStandardTail(out, state, item);
}

void EmitNumericControl(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  const auto& f = item.As<NumericFields>();
  WriteBounds(out, item, false);
  WriteNewStart(out, item, item.className.View());
  out.Line(std::to_string(f.numArg1) + ", " + std::to_string(f.numArg2) + ", " +
           std::to_string(f.numArg3) + ", " + std::to_string(f.numArg4) + "));");
  WriteStandardTail(out, state, item);
}

void EmitListBox(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  const auto& f = item.As<ListBoxFields>();
  WriteBounds(out, item, false);
  WriteNewStart(out, item, item.className.View());
  out.Write(std::to_string(f.columns));
  if (f.scrollBarName.empty()) {
    out.Line(", Nil));");
  } else {
    out.Line(", PScrollbar(" + std::string(f.scrollBarName.View()) + ")));");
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
  out.Line("Nil, " + std::to_string(f.bufSize) + "));");
  WriteStandardTail(out, state, item);
}

void EmitScrollBar(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  WriteBounds(out, item, false);
  out.Write(item.varName.View());
  out.Write(" := New(");
  out.Write(item.className.View());
  out.Line(", Init(R));");
  WriteStandardTail(out, state, item);
}

}  // namespace dlg
