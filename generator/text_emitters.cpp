#include "generator/text_emitters.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "common/byte_scan.h"
#include "common/short_string.h"
#include "generator/emitter_parts.h"
#include "generator/flag_format.h"
#include "generator/statement_writers.h"

namespace dlg {
namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kExpressionMark = '@';
constexpr char kHiddenMark = '\x03';  // the designer's marker, never written

// The literal is assumed to start in column 38 of its line; a line is
// broken once it reaches column 75, and continues indented by five blanks.
constexpr std::size_t kLiteralStartColumn = 38;
constexpr std::size_t kBreakColumn = 75;
constexpr std::string_view kLineBreak = "'+\r\n     '";
constexpr std::string_view kCarriageReturnBreak = "'^M+\r\n     '";

std::string ExpressionText(std::string_view text) {
  std::string rest;
  for (const char c : text) {
    if (c != kHiddenMark) rest.push_back(c);
  }
  if (!rest.empty()) rest.erase(0, 1);  // the "@"
  std::string expression;
  for (const char c : rest) {
    if (c != kCarriageReturn) expression.push_back(c);
  }
  return expression;
}

// How many of the `most` characters from `from` on stand for themselves in
// a literal: those before the first CR or apostrophe, looked at eight at a
// time.
std::size_t PlainRun(const char* from, std::size_t most) {
  std::size_t run = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; most - run >= 8; run += 8) {
      std::uint64_t word;
      std::memcpy(&word, from + run, sizeof word);
      const std::uint64_t found = BytesEqual(word, kCarriageReturn) | BytesEqual(word, '\'');
      if (found != 0) return run + static_cast<std::size_t>(std::countr_zero(found)) / 8;
    }
  }
  while (run < most && from[run] != kCarriageReturn && from[run] != '\'') ++run;
  return run;
}

// The literal, appended piece by piece to `sink`: a text, or the output.
template <typename Sink>
void AppendStaticTextLiteral(Sink& sink, std::string_view text) {
  sink.Append("'");
  std::size_t column = kLiteralStartColumn;  // below kBreakColumn before each character
  std::size_t i = 0;
  while (i < text.size()) {
    // A run of characters that stand for themselves, up to the break column.
    const std::size_t room = kBreakColumn - column;
    const std::size_t run = PlainRun(text.data() + i, std::min(room, text.size() - i));
    if (run > 0) {
      sink.Append(text.substr(i, run));
      column += run;
      i += run;
    } else {
      const bool last = i + 1 == text.size();
      if (text[i] == kCarriageReturn) {
        column = 0;
        if (!last) {  // a final CR is dropped
          sink.Append(kCarriageReturnBreak);
          column += kCarriageReturnBreak.size();
        }
      } else {  // an apostrophe
        sink.Append("''");
        column += 2;
      }
      ++i;
    }
    if (column >= kBreakColumn && i < text.size()) {
      sink.Append(kLineBreak);
      column = 5;
    }
  }
  sink.Append("'");
}

struct TextSink {
  std::string& text;
  void Append(std::string_view piece) { text.append(piece); }
};
struct OutputSink {
  TextOutput& out;
  void Append(std::string_view piece) { out.Write(piece); }
};

// StaticTextArgument written straight into `out`.
void WriteStaticTextArgument(TextOutput& out, std::string_view text) {
  if (text.size() >= 2 && (text[0] == kExpressionMark || text[1] == kExpressionMark)) {
    out.Write(ExpressionText(text));
    return;
  }
  OutputSink sink{out};
  AppendStaticTextLiteral(sink, text);
}

}  // namespace

std::string StaticTextLiteral(std::string_view text) {
  std::string literal;
  literal.reserve(text.size() + text.size() / 4 + 16);
  TextSink sink{literal};
  AppendStaticTextLiteral(sink, text);
  return literal;
}

std::string StaticTextArgument(std::string_view text) {
  if (text.size() >= 2 && (text[0] == kExpressionMark || text[1] == kExpressionMark)) {
    return ExpressionText(text);
  }
  return StaticTextLiteral(text);
}

// A static text takes the options argument, a coloured one its colour
// attribute; neither has a help context.
void EmitStaticText(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  const auto& f = item.As<StaticTextFields>();
  WriteBounds(out, item, BoundsIndent::kNone);
  WriteConstructionStart(out, item, SubstitutedClassView(item, "PStaticText", "PgStaticText"));
  WriteStaticTextArgument(out, f.text);
  if (item.kind == kStaticTextKind) {
    out.Write(", ");
    WriteOptionsArgument(out, item);
    out.Line("));");
  } else {
    out.Line(", $", Hex2(static_cast<std::uint8_t>(f.color)), "));");
  }
  WriteOptionsAndEventMask(out, item, item.varName.View());
  WriteInsertLine(out, state, item);
}

void EmitInputLine(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  const auto& f = item.As<InputLineFields>();
  const std::string_view typeName = SubstitutedClassView(item, "PInputLine", "PgInputLine");
  WriteBounds(out, item, BoundsIndent::kNone);
  WriteConstructionStart(out, item, typeName);
  out.Write(f.maxLen, ", ");
  WriteOptionsArgument(out, item);
  out.Line("));");
  WriteStandardTail(out, state, item);

  if (f.validatorKind > kArgsValidator) return;
  // "  <type>(<var>)": the line itself, typed, as the validator's owner.
  const auto writeTarget = [&] { out.Write("  ", typeName, "(", item.varName, ")"); };
  writeTarget();
  out.Write("^.Validator := New(", f.validatorClass, ", Init(");
  switch (f.validatorKind) {
    case kPictureValidator:
      WriteQuoted(out, f.picture);
      out.Line(", ", f.autoFill != 0 ? "True" : "False", "));");
      break;
    case kRangeValidator:
      out.Line(f.rangeMin, ", ", f.rangeMax, "));");
      if (f.transfer != 0) {
        writeTarget();
        out.Line("^.Validator^.Options := voTransfer;");
      }
      break;
    default:  // the constructor arguments as the designer wrote them
      out.Line(f.validatorArgs, "));");
      break;
  }
}

// Labels and histories are inserted as they are made, without a variable,
// and take no further statement.
void EmitLabel(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  const auto& f = item.As<LabelFields>();
  WriteBounds(out, item, BoundsIndent::kTwoBlanks);
  out.Write("  ", state.dialogVarName, "^.Insert(New(",
            SubstitutedClassView(item, "PLabel", "PgLabel"), ", Init(R, ");
  WriteQuoted(out, f.text);
  out.Line(", ", f.linkName, ", DeFaultOpts)));");
}

void EmitHistory(TextOutput& out, const WriterState& state, const ScriptItem& item) {
  const auto& f = item.As<HistoryFields>();
  WriteBounds(out, item, BoundsIndent::kTwoBlanks);
  out.Line("  ", state.dialogVarName, "^.Insert(New(PHistory, Init(R, PgInputline(", f.linkName,
           "), ", f.historyId, ")));");
}

}  // namespace dlg
