/*
 * Holds the pieces the control emitters share: class-name tests, the options argument, and the
 * text that opens and ends a control's statements. An emitter calls WriteConstructionStart, adds
 * its own arguments and the closing parentheses, then calls WriteStandardTail. Class names compare
 * without regard to case.
 */
#include "generator/emitter_parts.h"

#include "common/short_string.h"
#include "common/text_case.h"
#include "generator/statement_writers.h"

namespace dlg {

bool HasOptionButtonClass(const ScriptItem& item) { return IsOptionButtonClass(item.className); }

bool IsOptionButtonClass(std::string_view className) {
  return EqualIgnoringCase(className, "POptionButton");
}

std::string SubstitutedClass(const ScriptItem& item, std::string_view compared,
                             std::string_view replacement) {
  return std::string(SubstitutedClassView(item, compared, replacement));
}

std::string_view SubstitutedClassView(const ScriptItem& item, std::string_view compared,
                                      std::string_view replacement) {
  const std::string_view name = item.className.View();
  // The cut applies to the replacement too; the result is a view, so the text behind it must
  // outlive it.
  return (EqualIgnoringCase(name, compared) ? replacement : name).substr(0, kClassNameMax);
}

std::string OptionsArgument(const ScriptItem& item) {
  // The first identifier alone decides: when it is empty, the others are not looked at.
  if (item.optionIds[0].empty()) return "DeFaultOpts";
  return Cut(JoinOptionIds(item), kOptionsArgumentMax);
}

void WriteOptionsArgument(TextOutput& out, const ScriptItem& item) {
  if (item.optionIds[0].empty()) {
    out.Write("DeFaultOpts");
  } else {
    out.Write(OptionsArgument(item));
  }
}

void WriteConstructionStart(TextOutput& out, const ScriptItem& item, std::string_view className) {
  out.Write(item.varName, " := New(", className, ", Init(R, ");
}

void WriteInsertLine(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  out.Line(state.dialogVarName, "^.Insert(", item.varName, ");");
}

void WriteStandardTail(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  WriteHelpCtx(out, item.varName.View(), item.helpCtxName.View(), item.helpCtx);
  WriteOptionsAndEventMask(out, item, item.varName.View());
  // The insert comes last, after the statements that adjust the control.
  WriteInsertLine(out, state, item);
}

}  // namespace dlg
