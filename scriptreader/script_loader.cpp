#include "scriptreader/script_loader.h"

#include <string>
#include <vector>

#include "common/dos_text_reader.h"
#include "common/host_file.h"
#include "common/run_exit.h"
#include "common/run_services.h"
#include "common/short_string.h"
#include "scriptreader/script_lexer.h"

namespace dlg {
namespace {

constexpr std::string_view kScriptHeader = "SCRIPT1";
constexpr std::uint16_t kMaxClusterItems = 32768;

// Numbers are kept at the width of their field: the low 16 or 8 bits.
std::uint16_t ReadWord(LexState& lex) { return static_cast<std::uint16_t>(ReadNumber(lex)); }
std::int16_t ReadSignedWord(LexState& lex) { return static_cast<std::int16_t>(ReadNumber(lex)); }
std::uint8_t ReadByte(LexState& lex) { return static_cast<std::uint8_t>(ReadNumber(lex)); }

// A kind number judged on its low 8 bits, read as a signed byte.
ItemKind ReadKind(LexState& lex) { return static_cast<ItemKind>(ReadNumber(lex)); }

void ReadCommonFields(LexState& lex, ScriptItem& item, ItemKind kind) {
  item.kind = kind;
  item.typeName = ReadQuoted(lex);
  item.className = ReadQuoted(lex);
  item.left = ReadSignedWord(lex);
  item.top = ReadSignedWord(lex);
  item.right = ReadSignedWord(lex);
  item.bottom = ReadSignedWord(lex);
  item.defaultOptions = ReadWord(lex);
  item.options = ReadWord(lex);
  item.defaultEventMask = ReadWord(lex);
  item.eventMask = ReadWord(lex);
  item.helpCtx = ReadWord(lex);
  item.spareNumber = ReadWord(lex);
  for (StoredText& id : item.optionIds) id = ReadQuoted(lex);
  item.helpCtxName = ReadQuoted(lex);
  item.dataFieldName = ReadQuoted(lex);
  item.varName = ReadQuoted(lex);
}

void ReadDialogFields(LexState& lex, ScriptItem& item) {
  DialogFields& f = item.own.emplace<DialogFields>();
  f.palette = ReadWord(lex);
  f.windowFlags = ReadWord(lex);
  f.functionName = ReadQuoted(lex);
  f.spareText = ReadQuoted(lex);
  f.title = ReadQuoted(lex);
}

void ReadButtonFields(LexState& lex, ScriptItem& item) {
  ButtonFields& f = item.own.emplace<ButtonFields>();
  f.commandName = ReadQuoted(lex);
  f.title = ReadQuoted(lex);
  f.command = ReadWord(lex);
  f.buttonFlags = ReadWord(lex);
}

void ReadStaticTextFields(LexState& lex, ScriptItem& item) {
  StaticTextFields& f = item.own.emplace<StaticTextFields>();
  f.color = ReadWord(lex);
  f.text = ReadQuoted(lex);
}

void ReadInputLineFields(LexState& lex, ScriptItem& item) {
  InputLineFields& f = item.own.emplace<InputLineFields>();
  f.maxLen = ReadWord(lex);
  f.validatorKind = ReadByte(lex);
  f.validatorClass = ReadQuoted(lex);
  switch (f.validatorKind) {
    case kPictureValidator:
      f.autoFill = ReadByte(lex);
      f.picture = ReadQuoted(lex);
      break;
    case kRangeValidator:
      f.rangeMin = ReadNumber(lex);
      f.rangeMax = ReadNumber(lex);
      f.transfer = ReadWord(lex);
      break;
    case kCharSetValidator:
      f.validatorArgs = ReadQuoted(lex);
      for (std::int32_t& bits : f.charSet) bits = ReadNumber(lex);
      break;
    case kArgsValidator:
      f.validatorArgs = ReadQuoted(lex);
      break;
    default:  // no validator
      break;
  }
}

void ReadLabelFields(LexState& lex, ScriptItem& item) {
  LabelFields& f = item.own.emplace<LabelFields>();
  f.text = ReadQuoted(lex);
  f.linkName = ReadQuoted(lex);
}

void ReadHistoryFields(LexState& lex, ScriptItem& item) {
  HistoryFields& f = item.own.emplace<HistoryFields>();
  f.historyId = ReadWord(lex);
  f.linkName = ReadQuoted(lex);
}

void ReadNumericFields(LexState& lex, ScriptItem& item) {
  NumericFields& f = item.own.emplace<NumericFields>();
  f.spareText = ReadQuoted(lex);
  f.numArg1 = ReadWord(lex);
  f.numArg2 = ReadNumber(lex);
  f.numArg3 = ReadNumber(lex);
  f.numArg4 = ReadWord(lex);
}

// Kinds 8, 9 and 10. A count of 1 to 32768 is followed by that many item
// texts; 0 and the counts above (the script's negative numbers) by none.
// The texts are gathered in `itemTexts` until the item is appended.
void ReadClusterFields(LexState& lex, ScriptItem& item, std::vector<TextRef>& itemTexts) {
  ClusterFields& f = item.own.emplace<ClusterFields>();
  f.itemCount = ReadWord(lex);
  f.enabledMask = ReadNumber(lex);
  itemTexts.clear();
  if (f.itemCount >= 1 && f.itemCount <= kMaxClusterItems) {
    for (std::uint16_t i = 0; i < f.itemCount; ++i) {
      itemTexts.push_back(lex.texts->RefOf(ReadQuoted(lex)));
    }
  }
  f.items = TextList(*lex.texts, itemTexts.data(), itemTexts.size());
  if (item.kind == kMultiStateKind) {
    f.clusterFlags = ReadWord(lex);
    f.selRange = ReadByte(lex);
    f.states = ReadQuoted(lex);
  }
}

void ReadListBoxFields(LexState& lex, ScriptItem& item) {
  ListBoxFields& f = item.own.emplace<ListBoxFields>();
  f.columns = ReadWord(lex);
  f.scrollBarName = ReadQuoted(lex);
}

void ReadMemoFields(LexState& lex, ScriptItem& item) {
  MemoFields& f = item.own.emplace<MemoFields>();
  f.bufferFieldName = ReadQuoted(lex);
  f.bufSize = ReadWord(lex);
  f.scrollBarName = ReadQuoted(lex);
  f.scrollBar1Name = ReadQuoted(lex);
}

void ReadOwnFields(LexState& lex, ScriptItem& item, std::vector<TextRef>& itemTexts) {
  switch (item.kind) {
    case kButtonKind: ReadButtonFields(lex, item); break;
    case kStaticTextKind:
    case kColorTextKind: ReadStaticTextFields(lex, item); break;
    case kInputLineKind: ReadInputLineFields(lex, item); break;
    case kLabelKind: ReadLabelFields(lex, item); break;
    case kHistoryKind: ReadHistoryFields(lex, item); break;
    case kNumericKind: ReadNumericFields(lex, item); break;
    case kCheckBoxesKind:
    case kRadioButtonsKind:
    case kMultiStateKind: ReadClusterFields(lex, item, itemTexts); break;
    case kListBoxKind: ReadListBoxFields(lex, item); break;
    case kMemoKind: ReadMemoFields(lex, item); break;
    default: item.own.emplace<ScrollBarFields>(); break;
  }
}

// Which of the unsupported kinds have been listed already.
struct UnsupportedNoted {
  bool colorText = false;  // kind 3
  bool numeric = false;    // kind 7
};

// The first control of kind 3 and the first of kind 7 each add their type
// name and ", " to the list, which is held to 50 characters.
void NoteUnsupported(const ScriptItem& item, LoadedScript& script, UnsupportedNoted& noted) {
  bool* listed = item.kind == kColorTextKind ? &noted.colorText
                 : item.kind == kNumericKind ? &noted.numeric
                                             : nullptr;
  if (listed == nullptr || *listed) return;
  *listed = true;
  AppendCut(script.unsupportedList, item.typeName.View(), kUnsupportedListMax);
  AppendCut(script.unsupportedList, ", ", kUnsupportedListMax);
}

}  // namespace

void LoadScript(std::string_view fileName, MessageOutput& messages, LoadedScript& script) {
  HostFile file;
  CheckFileOpen(messages, OpenExisting(fileName, file), fileName);
  LoadScriptFrom(std::move(file), fileName, messages, script);
}

void LoadScriptFrom(HostFile file, std::string_view fileName, MessageOutput& messages,
                    LoadedScript& script) {
  DosTextReader reader(std::move(file), std::string(fileName));
  // A first line of 255 characters is refused as it stands: its rest is
  // never read, so an endless one cannot hold the run up.
  if (reader.ReadLine() != kScriptHeader) {
    messages.WriteLine("File is not a valid script file");
    reader.Close();
    EndRun(kReportedFailure);
  }

  LexState lex(reader, messages, script.texts);
  ReadQuoted(lex);
  ReadNumber(lex);
  if (ReadKind(lex) != kDialogKind) ReportError(lex, "First item is not TDialog type");
  ReadCommonFields(lex, script.dialogItem, kDialogKind);
  ReadDialogFields(lex, script.dialogItem);

  UnsupportedNoted noted;
  ScriptItem item;
  std::vector<TextRef> itemTexts;
  for (;;) {
    const ItemKind kind = ReadKind(lex);
    if (kind <= 0) break;
    if (kind > kLastControlKind) ReportError(lex, "Unrecognized control type");
    ReadCommonFields(lex, item, kind);
    NoteUnsupported(item, script, noted);
    ReadOwnFields(lex, item, itemTexts);
    script.controlItems.Append(item);
  }
  reader.Close();
}

}  // namespace dlg
