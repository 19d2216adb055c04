/*
 * Turns a script's records back into file text and saves that text. FormatScript builds the whole
 * script in one string through a ScriptLines, which breaks lines and escapes strings, and
 * WriteItem puts down the dialog and then each control. SaveScript looks for a Ctrl-Z before it
 * formats, because ScriptLines would drop one without a word, and it creates the output only once
 * the text is complete.
 */
#include "scriptwriter/script_writer.h"

#include "common/host_file.h"
#include "common/output_file.h"
#include "scriptreader/kind_table.h"
#include "scriptwriter/script_lines.h"

namespace dlg {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Fields have no names in a script: the reader takes them by position, so a token added, skipped
// or moved here shifts every later one.
void WriteFields(ScriptLines& lines, const ScriptItem& item) {
  ForEachFieldIn(item, FieldScope::kHeld, [&](const FieldInfo& field) {
    if (field.lineStart) lines.NewLine();
    switch (field.token) {
      case FieldToken::kNumber: lines.Number(WrittenNumber(field, item)); break;
      case FieldToken::kQuoted: lines.Quoted(field.text(item)); break;
      case FieldToken::kTextList:
        // No count goes out with the list; the reader works it out from the item before it takes
        // the strings.
        ForEachListText(field, item, [&](StoredText text) { lines.Quoted(text); });
        break;
    }
  });
}

void WriteItem(ScriptLines& lines, const ScriptItem& item) {
  lines.NewLine();
  lines.Number(item.kind);
  WriteFields(lines, item);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool ScriptCanHold(std::string_view text) {
  return text.find(kScriptEndOfFile) == std::string_view::npos;
}

const FieldInfo* UnholdableField(const ScriptItem& item, FieldScope scope) {
  const FieldInfo* found = nullptr;
  ForEachText(
      item,
      [&](const FieldInfo& field, StoredText text) {
        // The callback cannot end the walk, so the null test is what keeps the first hit.
        if (found == nullptr && !ScriptCanHold(text)) found = &field;
      },
      scope);
  return found;
}

std::string FirstUnholdableText(const LoadedScript& script) {
  if (!ScriptCanHold(script.leadingText)) return "leading text";
  std::string found;
  auto check = [&](const ScriptItem& item, const std::string& where) {
    if (const FieldInfo* field = UnholdableField(item))
      found = where + " " + std::string(field->name);
  };
  check(script.dialogItem, "dialog");
  std::size_t number = 0;
  for (const ScriptItem& control : script.controlItems) {
    // Stops before the next check, which could overwrite an earlier hit, the dialog's included.
    if (!found.empty()) break;
    check(control, "control " + std::to_string(++number));
  }
  return found;
}

std::string FormatScript(const LoadedScript& script) {
  std::string out(kScriptHeader);
  ScriptLines lines(out);
  lines.NewLine();
  lines.Quoted(script.leadingText);
  lines.Number(script.leadingNumber);
  WriteItem(lines, script.dialogItem);
  for (const ScriptItem& control : script.controlItems) WriteItem(lines, control);

  // A marker whose low 8 bits are a control kind would not end the list;
  // bytes behind it that start with a digit would lengthen it.
  lines.NewLine();
  // A marker of 261 has the low byte 5, so kEndMarker replaces it; 200 reads as -56 and is kept.
  const auto kind = static_cast<ItemKind>(script.endMarker);
  lines.Number(kind <= 0 ? script.endMarker : kEndMarker);
  // Trailing bytes that are present but empty add nothing, not even a line end.
  const std::string_view trailing =
      script.trailingBytes ? std::string_view(*script.trailingBytes) : kLineEnd;
  if (!trailing.empty() && IsDigit(trailing.front())) lines.EndLine();
  lines.Raw(trailing);
  return out;
}

SaveResult SaveScript(const LoadedScript& script, std::string_view dosName) {
  TerminationHold hold;
  return SaveScript(script, dosName, hold);
}

SaveResult SaveScript(const LoadedScript& script, std::string_view dosName, TerminationHold& hold) {
  if (!FirstUnholdableText(script).empty()) return {SaveOutcome::kUnholdableText, 0};
  const std::string text = FormatScript(script);
  OutputFile output;
  const int code = CreateOutput(dosName, output);
  if (code != kNoError) return {SaveOutcome::kNotCreated, code};
  // A short count is a failure too.
  if (output.Write(text.data(), text.size()) != text.size()) {
    output.Abandon();
    return {SaveOutcome::kNotWritten, 0};
  }
  if (!output.Commit(hold)) return {SaveOutcome::kNotCommitted, 0};
  return {};
}

}  // namespace dlg
