#include "generator/dialog_source.h"

#include <string>

#include "common/short_string.h"
#include "common/text_case.h"
#include "generator/control_emitters.h"
#include "generator/statement_writers.h"
#include "generator/writer_state.h"
#include "generator/flag_format.h"

namespace dlg {
namespace {

constexpr std::size_t kResultNameMax = 30;
constexpr std::uint16_t kNoPaletteStatement = 2;
constexpr std::uint16_t kBluePalette = 0;
constexpr std::uint16_t kDefaultWindowFlags = 5;  // wfMove + wfClose

// Kinds that have data of their own; the others never get a field from
// their dataFieldName (it would have no type).
bool HasDataOfItsOwn(ItemKind kind) {
  switch (kind) {
    case kInputLineKind:
    case kNumericKind:
    case kCheckBoxesKind:
    case kRadioButtonsKind:
    case kMultiStateKind:
    case kListBoxKind:
    case kMemoKind:
      return true;
    default:
      return false;
  }
}

void WriteListBoxType(TextOutput& out, const ItemList& controls) {
  for (const ScriptItem& control : controls) {
    if (control.kind != kListBoxKind) continue;
    out.Line("type");
    out.Line("  TListBoxRec = record");
    out.Line("    List: PCollection;");
    out.Line("    Selection: Word;");
    out.Line("  end;");
    return;
  }
}

void OpenDataRecord(TextOutput& out, WriterState& state, const ScriptItem& dialog) {
  if (state.recordOpen) return;
  out.Line("var");
  out.Line("  ", dialog.dataFieldName, " : record");
  state.recordOpen = true;
}

void WriteDataFieldType(TextOutput& out, const ScriptItem& control) {
  switch (control.kind) {
    case kInputLineKind: {
      const auto& f = control.As<InputLineFields>();
      if (f.validatorKind == kRangeValidator && f.transfer != 0) {
        out.Write("LongInt");
      } else {
        out.Write("String[", f.maxLen, "]");
      }
      return;
    }
    case kCheckBoxesKind:
    case kRadioButtonsKind:
      out.Write("Word");
      return;
    case kListBoxKind:
      out.Write("TListBoxRec");
      return;
    case kMemoKind:
      out.Write("Word");
      return;
    default:  // kinds 7 and 10
      out.Write("LongInt");
      return;
  }
}

void WriteDataField(TextOutput& out, WriterState& state, const ScriptItem& dialog,
                    const ScriptItem& control) {
  // Every memo that names a second scroll bar passes Control1, so the
  // variable is declared whether or not the memo has data.
  if (control.kind == kMemoKind && !control.As<MemoFields>().scrollBar1Name.empty()) {
    state.control1Needed = true;
  }
  if (!control.dataFieldName.empty() && HasDataOfItsOwn(control.kind)) {
    OpenDataRecord(out, state, dialog);
    out.Write("    ", control.dataFieldName, " : ");
    WriteDataFieldType(out, control);
    out.Line(";");
    if (control.kind == kMemoKind) {
      const auto& f = control.As<MemoFields>();
      out.Line("    ", f.bufferFieldName, " : Array[1..", f.bufSize, "] of Char;");
    }
  } else if (IsOptionButton(control)) {
    OpenDataRecord(out, state, dialog);
    out.Line("    ", control.optionIds[2], " : OptionRec;");
  }
}

void WriteControlDeclaration(TextOutput& out, const ScriptItem& control) {
  const std::string_view name = control.varName.View();
  if (name.empty() || EqualIgnoringCase(name, "Control") || EqualIgnoringCase(name, "Control1")) {
    return;
  }
  out.Line("  ", name, " : ", control.className, ";");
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

}  // namespace

void WriteDialogSource(const LoadedScript& script, TextOutput& sourceFile) {
  const ScriptItem& dialog = script.dialogItem;
  const auto& dialogFields = dialog.As<DialogFields>();
  WriterState state;
  state.dialogVarName = Cut(dialog.varName.View(), kDialogVarNameMax);
  const std::string& varName = state.dialogVarName;

  WriteListBoxType(sourceFile, script.controlItems);

  for (const ScriptItem& control : script.controlItems) {
    WriteDataField(sourceFile, state, dialog, control);
  }
  if (state.recordOpen) {
    sourceFile.Line("  end;");
    sourceFile.EndLine();
  }

  sourceFile.Line("function ", dialogFields.functionName, " : ", dialog.className, ";");
  sourceFile.Line("var");
  sourceFile.Line("  ", varName, " : PDialog;");
  sourceFile.Line("  R : TRect;");
  sourceFile.Line(state.control1Needed ? "  Control, Control1 : PView;" : "  Control : PView;");
  for (const ScriptItem& control : script.controlItems) {
    WriteControlDeclaration(sourceFile, control);
  }
  sourceFile.EndLine();
  sourceFile.Line("begin");
  sourceFile.EndLine();

  WriteBounds(sourceFile, dialog, false);
  sourceFile.Line("New(", varName, ", Init(R, ", QuoteText(dialogFields.title), "));");
  WriteOptionsAndEventMask(sourceFile, dialog, varName);
  WriteHelpCtx(sourceFile, dialog.varName.View(), dialog.helpCtxName.View(), dialog.helpCtx);
  WriteDialogProperties(sourceFile, dialog);
  sourceFile.EndLine();

  for (const ScriptItem& control : script.controlItems) {
    EmitControl(sourceFile, state, control);
  }

  sourceFile.Line(varName, "^.SelectNext(False);");
  sourceFile.Line(ResultName(dialogFields.functionName), " := ", varName, ";");
  sourceFile.Line("end;");
}

}  // namespace dlg
