#include "scriptreader/script_loader.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/dos_text_reader.h"
#include "common/host_file.h"
#include "common/run_exit.h"
#include "common/run_services.h"
#include "scriptreader/kind_table.h"
#include "scriptreader/script_lexer.h"
#include "scriptreader/unsupported_list.h"

namespace dlg {
namespace {

// A kind number judged on its low 8 bits, read as a signed byte.
inline ItemKind ReadKind(LexState& lex) { return static_cast<ItemKind>(ReadNumber(lex)); }

// A number field's number, read out of line. With both token readers inline
// at each of an item's 21 common fields, the field readers grow past what
// the compiler inlines into them, and the blank skipping of every token
// becomes a call; a call per number costs less.
std::int32_t ReadInteger(LexState& lex) { return ReadNumber(lex); }

// Reads one field of the kind table into `item`. Expanded per field at
// compile time, so every field is read as directly as by hand.
template <typename At>
inline void ReadField(LexState& lex, ScriptItem& item, std::vector<TextRef>& itemTexts) {
  constexpr const FieldInfo& field = At::info;
  if constexpr (field.presence == FieldPresence::kValidatorForm) {
    if (!FieldPresent(field, item)) return;
  }
  if constexpr (field.token == FieldToken::kNumber) {
    constexpr auto set = field.setNumber;
    set(item, ReadInteger(lex));
  } else if constexpr (field.token == FieldToken::kQuoted) {
    constexpr auto set = field.setText;
    set(item, ReadQuoted(lex));
  } else {
    // The texts are gathered in `itemTexts` until the item is appended.
    constexpr auto count = field.listCount;
    constexpr auto set = field.setList;
    const std::size_t n = count(item);
    itemTexts.clear();
    for (std::size_t i = 0; i < n; ++i) itemTexts.push_back(lex.texts->RefOf(ReadQuoted(lex)));
    set(item, TextList(*lex.texts, itemTexts.data(), itemTexts.size()));
  }
}

template <typename List, std::size_t... Index>
inline void ReadFieldsAt(LexState& lex, ScriptItem& item, std::vector<TextRef>& itemTexts,
                         std::index_sequence<Index...>) {
  (ReadField<FieldAt<List, Index>>(lex, item, itemTexts), ...);
}
template <typename List>
inline void ReadFields(LexState& lex, ScriptItem& item, std::vector<TextRef>& itemTexts) {
  ReadFieldsAt<List>(lex, item, itemTexts, std::make_index_sequence<List::fields.size()>{});
}

void ReadCommonFields(LexState& lex, ScriptItem& item, ItemKind kind,
                      std::vector<TextRef>& itemTexts) {
  item.kind = kind;
  ReadFields<CommonFieldList>(lex, item, itemTexts);
}

void ReadOwnFields(LexState& lex, ScriptItem& item, std::vector<TextRef>& itemTexts) {
  WithKind(item.kind, [&](auto kind) {
    constexpr ItemKind k = decltype(kind)::value;
    item.own.emplace<OwnGroupOf<k>>();
    ReadFields<OwnFieldList<k>>(lex, item, itemTexts);
  });
}

// Every byte of the file, read before the script is, the file then at its
// start again.
// The room asked for grows with what was read, from a size that a small
// script fills, so it costs no more than the script itself.
std::string ReadWholeFile(HostFile& file, std::string_view fileName) {
  std::string bytes;
  constexpr std::size_t kFirstPiece = 1 << 12;
  constexpr std::size_t kLargestPiece = 1 << 20;
  for (;;) {
    const std::size_t had = bytes.size();
    const std::size_t piece = std::clamp(had, kFirstPiece, kLargestPiece);
    bytes.resize(had + piece);
    const long long got = file.ReadBlock(bytes.data() + had, piece);
    if (got < 0) FailFileOperation(kReadFault, "read", fileName);
    bytes.resize(had + static_cast<std::size_t>(got));
    if (got == 0) break;
  }
  if (!file.Rewind()) FailFileOperation(kReadFault, "read", fileName);
  return bytes;
}

// Where line `lineNumber` (the header is line 1) starts in the file: behind
// the CR that ends the line before it and one LF directly behind that CR.
// A CR ends every line, however long.
std::size_t LineStart(std::string_view bytes, long long lineNumber) {
  std::size_t at = 0;
  for (long long line = 1; line < lineNumber; ++line) {
    const std::size_t cr = bytes.find('\r', at);
    if (cr == std::string_view::npos) return bytes.size();
    at = cr + 1;
    if (at < bytes.size() && bytes[at] == '\n') ++at;
  }
  return at;
}

// Every byte of the file behind the end marker's last digit, which was
// taken just before the current character. When the current character
// starts its line, that digit ended a line of the longest length, which
// has no line end of its own: the bytes behind it are the rest of that
// line, as the file holds it, and all that follows.
std::string BytesBehindMarker(std::string_view wholeFile, const LexState& lex) {
  const long long column = Column(lex);
  const std::size_t at =
      column == 2 ? LineStart(wholeFile, lex.lineNumber - 1) + kTextLineMax
                  : LineStart(wholeFile, lex.lineNumber) + static_cast<std::size_t>(column - 2);
  return std::string(wholeFile.substr(at < wholeFile.size() ? at : wholeFile.size()));
}

}  // namespace

void LoadScript(std::string_view fileName, MessageOutput& messages, LoadedScript& script,
                LoadOptions options) {
  HostFile file;
  CheckFileOpen(messages, OpenExisting(fileName, file), fileName);
  LoadScriptFrom(std::move(file), fileName, messages, script, options);
}

void LoadScriptFrom(HostFile file, std::string_view fileName, MessageOutput& messages,
                    LoadedScript& script, LoadOptions options) {
  std::string wholeFile;
  if (options.keepTrailingBytes) wholeFile = ReadWholeFile(file, fileName);
  DosTextReader reader(std::move(file), std::string(fileName));
  // A first line of 255 characters is refused as it stands: its rest is
  // never read, so an endless one cannot hold the run up.
  if (reader.ReadLine() != kScriptHeader) {
    messages.WriteLine("File is not a valid script file");
    reader.Close();
    EndRun(kReportedFailure);
  }

  // The stores need about what the file holds: a small script takes
  // small first blocks.
  if (const std::size_t size = reader.KnownSize(); size > 0) {
    script.texts.ExpectBytes(size + 1);
    script.controlItems.ExpectScriptBytes(size);
  }
  LexState lex(reader, messages, script.texts);
  script.leadingText = ReadQuoted(lex);
  script.leadingNumber = ReadNumber(lex);
  if (ReadKind(lex) != kDialogKind) ReportError(lex, "First item is not TDialog type");
  std::vector<TextRef> itemTexts;
  ReadCommonFields(lex, script.dialogItem, kDialogKind, itemTexts);
  ReadOwnFields(lex, script.dialogItem, itemTexts);

  UnsupportedList unsupported(script.unsupportedList);
  ScriptItem item;
  for (;;) {
    const std::int32_t number = ReadNumber(lex);
    const auto kind = static_cast<ItemKind>(number);
    if (kind <= 0) {
      script.endMarker = number;
      break;
    }
    if (kind > kLastControlKind) ReportError(lex, "Unrecognized control type");
    ReadCommonFields(lex, item, kind, itemTexts);
    unsupported.Note(kind, item.typeName);
    ReadOwnFields(lex, item, itemTexts);
    script.controlItems.Append(item);
  }
  if (options.keepTrailingBytes) {
    script.trailingBytes = BytesBehindMarker(wholeFile, lex);
  }
  reader.Close();
}

}  // namespace dlg
