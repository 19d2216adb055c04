#include "generator/dialog_source.h"

#include <string>

#include "common/short_string.h"
#include "common/text_case.h"
#include "generator/control_emitters.h"
#include "generator/emitter_parts.h"
#include "generator/flag_format.h"
#include "generator/statement_writers.h"
#include "generator/writer_state.h"
#include "scriptreader/kind_table.h"

namespace dlg {
namespace {

constexpr std::uint16_t kNoPaletteStatement = 2;
constexpr std::uint16_t kBluePalette = 0;
constexpr std::uint16_t kDefaultWindowFlags = 5;  // wfMove + wfClose

// Kinds that have data of their own; the others never get a field from
// their dataFieldName (it would have no type).
bool HasDataOfItsOwn(ItemKind kind) { return IsItemKind(kind) && KindOf(kind).hasData; }

// The list-box type section, once, when any control is a list box.
void WriteListBoxType(TextOutput& out, const ItemList& controls) {
  for (auto control = controls.begin(), end = controls.end(); control != end; ++control) {
    if (control.Kind() != kListBoxKind) continue;
    out.Line("type");
    out.Line("  TListBoxRec = record");
    out.Line("    List: PCollection;");
    out.Line("    Selection: Word;");
    out.Line("  end;");
    return;
  }
}

// Writes the data-record header on the first call only, so the record is
// opened by the first control that contributes a field.
void OpenDataRecord(TextOutput& out, bool& recordOpen, const ScriptItem& dialog) {
  if (recordOpen) return;
  out.Line("var");
  out.Line("  ", dialog.dataFieldName, " : record");
  recordOpen = true;
}

// Only an input line's type needs more of it than its kind. A cluster
// holds a Word of one bit per item, a multi-state cluster a LongInt.
void WriteDataFieldType(TextOutput& out, const ItemList::Iterator& control) {
  switch (control.Kind()) {
    case kInputLineKind: {
      const auto& f = control->As<InputLineFields>();
      if (f.validatorKind == kRangeValidator && f.transfer != 0) {
        out.Write("LongInt");
      } else {
        out.Write("String[", f.maxLen, "]");
      }
      return;
    }
    case kListBoxKind: out.Write("TListBoxRec"); return;
    case kMemoKind: out.Write("Word"); return;
    case kNumericKind: out.Write("LongInt"); return;
    default:
      out.Write(KindOf(control.Kind()).cluster == ClusterForm::kPlain ? "Word" : "LongInt");
      return;
  }
}

// A control with data of its own gets the field its dataFieldName names;
// any other control of the option-button class, whatever its kind, gets
// its OptionRec field.
void WriteDataField(TextOutput& out, bool& recordOpen, const ScriptItem& dialog,
                    const ItemList::Iterator& control) {
  const StoredText dataFieldName = control.Text(CommonText::kDataFieldName);
  if (!dataFieldName.empty() && HasDataOfItsOwn(control.Kind())) {
    OpenDataRecord(out, recordOpen, dialog);
    out.Write("    ", dataFieldName, " : ");
    WriteDataFieldType(out, control);
    out.Line(";");
    if (control.Kind() == kMemoKind) {
      const auto& f = control->As<MemoFields>();
      out.Line("    ", f.bufferFieldName, " : Array[1..", f.bufSize, "] of Char;");
    }
  } else if (IsOptionButtonClass(control.Text(CommonText::kClassName))) {
    OpenDataRecord(out, recordOpen, dialog);
    out.Line("    ", control.Text(CommonText::kOptionId3), " : OptionRec;");
  }
}

// The global record of the controls' data, when any control has data.
void WriteDataRecord(TextOutput& out, const ScriptItem& dialog, const ItemList& controls) {
  bool recordOpen = false;
  for (auto control = controls.begin(), end = controls.end(); control != end; ++control) {
    WriteDataField(out, recordOpen, dialog, control);
  }
  if (recordOpen) {
    out.Line("  end;");
    out.EndLine();
  }
}

// Every memo that names a second scroll bar passes Control1, so the
// variable is declared whether or not the memo has data.
bool Control1Needed(const ItemList& controls) {
  for (auto control = controls.begin(), end = controls.end(); control != end; ++control) {
    if (control.Kind() == kMemoKind && !control->As<MemoFields>().scrollBar1Name.empty()) {
      return true;
    }
  }
  return false;
}

void WriteControlDeclaration(TextOutput& out, const ItemList::Iterator& control) {
  const std::string_view name = control.Text(CommonText::kVarName).View();
  if (name.empty() || EqualIgnoringCase(name, "Control") || EqualIgnoringCase(name, "Control1")) {
    return;
  }
  out.Line("  ", name, " : ", control.Text(CommonText::kClassName), ";");
}

// Palette, window flags and view options: named through the dialog's
// varName itself, not the cut copy.
void WriteDialogProperties(TextOutput& out, const ScriptItem& dialog) {
  const auto& f = dialog.As<DialogFields>();
  const std::string_view name = dialog.varName;
  if (f.palette != kNoPaletteStatement) {
    out.Line(name, "^.Palette := ", f.palette == kBluePalette ? "dpBlueDialog" : "dpCyanDialog",
             ";");
  }
  if (f.windowFlags != kDefaultWindowFlags) {
    WriteMaskLine(out, name, "Flags", f.windowFlags, kDefaultWindowFlags, FormatWindowFlags);
  }
  if (!dialog.optionIds[0].empty()) {
    out.Line(name, "^.VOptions := ", name, "^.VOptions or ", dialog.optionIds[0], ";");
  }
}

// The function's own name: what follows an object-type prefix.
std::string ResultName(std::string_view functionName) {
  std::string name = Cut(functionName, kResultNameMax);
  const std::size_t dot = name.find('.');
  if (dot != std::string::npos) name.erase(0, dot + 1);
  return name;
}

// From the function header to the empty line after "begin": the dialog,
// R, the general variables and one variable per named control.
void WriteFunctionHead(TextOutput& out, const LoadedScript& script, const WriterState& state) {
  const ScriptItem& dialog = script.dialogItem;
  const ItemList& controls = script.controlItems;
  out.Line("function ", dialog.As<DialogFields>().functionName, " : ", dialog.className, ";");
  out.Line("var");
  out.Line("  ", state.dialogVarName, " : PDialog;");
  out.Line("  R : TRect;");
  out.Line(Control1Needed(controls) ? "  Control, Control1 : PView;" : "  Control : PView;");
  for (auto control = controls.begin(), end = controls.end(); control != end; ++control) {
    WriteControlDeclaration(out, control);
  }
  out.EndLine();
  out.Line("begin");
  out.EndLine();
}

// The dialog's bounds, its creation and its properties, then an empty line.
void WriteDialogConstruction(TextOutput& out, const ScriptItem& dialog, const WriterState& state) {
  WriteBounds(out, dialog, BoundsIndent::kNone);
  out.Line("New(", state.dialogVarName, ", Init(R, ", QuoteText(dialog.As<DialogFields>().title),
           "));");
  WriteOptionsAndEventMask(out, dialog, state.dialogVarName);
  WriteHelpCtx(out, dialog.varName.View(), dialog.helpCtxName.View(), dialog.helpCtx);
  WriteDialogProperties(out, dialog);
  out.EndLine();
}

// Every control's statements, in file order.
void WriteControls(TextOutput& out, const WriterState& state, const ItemList& controls) {
  for (const ScriptItem& control : controls) EmitControl(out, state, control);
}

// The last three lines: focus on the first control, return the dialog.
void WriteFunctionEnd(TextOutput& out, const ScriptItem& dialog, const WriterState& state) {
  out.Line(state.dialogVarName, "^.SelectNext(False);");
  out.Line(ResultName(dialog.As<DialogFields>().functionName), " := ", state.dialogVarName, ";");
  out.Line("end;");
}

}  // namespace

void WriteDialogSource(const LoadedScript& script, TextOutput& sourceFile) {
  const ScriptItem& dialog = script.dialogItem;
  const WriterState state{Cut(dialog.varName.View(), kDialogVarNameMax)};
  WriteListBoxType(sourceFile, script.controlItems);
  WriteDataRecord(sourceFile, dialog, script.controlItems);
  WriteFunctionHead(sourceFile, script, state);
  WriteDialogConstruction(sourceFile, dialog, state);
  WriteControls(sourceFile, state, script.controlItems);
  WriteFunctionEnd(sourceFile, dialog, state);
}

}  // namespace dlg
